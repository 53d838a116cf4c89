#pragma once
#include <cstdint>

namespace prismela {

// Milliseconds since some fixed moment, on 32 bits: the counter wraps after
// some 49 days, so elapsed times are taken as unsigned differences.
class TickSource {
public:
    virtual ~TickSource() = default;
    virtual std::uint32_t GetTickCount() = 0;
};

// The system's monotonic clock.
class SteadyTicks final : public TickSource {
public:
    std::uint32_t GetTickCount() override;
};

constexpr std::uint32_t elapsedTicks(std::uint32_t start, std::uint32_t now) { return now - start; }

}  // namespace prismela
