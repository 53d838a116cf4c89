#pragma once
#include "platform/Services.h"

#include <cstdint>
#include <optional>

namespace prismela {

// The seconds a class must wait between two prints, so that a hundred
// clicks do not make a hundred pages: a print asked sooner is told, in
// French, how long is left, and does not start.
class PrintPacing {
public:
    PrintPacing(int seconds, Services services);

    // False, after telling the pupil how long to wait, while the last page
    // went out less than the delay ago.
    bool mayPrint();
    // A page went out now.
    void printed();

private:
    std::uint32_t m_delay;
    Services m_services;
    std::optional<std::uint32_t> m_lastPage;
};

}  // namespace prismela
