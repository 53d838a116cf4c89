#pragma once
#include "platform/Services.h"

#include <QString>

#include <cstdint>
#include <functional>

class QApplication;

namespace prismela {

class TForm1;

// A display that reports no depth is taken as 16 bits.
int effectiveDepth(int bitsPerPixel);
bool depthAccepted(int bitsPerPixel);
QString refusalText();

constexpr std::uint32_t kBannerTicks = 4000;
// Runs `pass` until the banner has been up for kBannerTicks since `start`,
// testing before the first pass, so a slow start-up shortens the wait.
void waitBanner(TickSource& ticks, std::uint32_t start, const std::function<void()>& pass);

// Qt's own dialogs in French, the substitutes of the design fonts, the icon.
void prepareApplication(QApplication& app);

// From the display check to the end of the message loop.
class StartUp {
public:
    // The services go on to every window start-up builds.
    explicit StartUp(Services services);
    // The process's exit code: 0, also after a refusal.
    int run();

    // Seams for the tests: the display's depth, how the refusal is told,
    // one pass of the banner wait, and the message loop.
    std::function<int()> displayDepth;
    std::function<void(const QString&)> refuse;
    std::function<void()> bannerPass;
    std::function<int()> messageLoop;
    // What a school set, put on the main window before it is first shown,
    // and once it is.
    std::function<void(TForm1&)> prepareWindow;
    std::function<void(TForm1&)> windowShown;

private:
    void showBanner(std::uint32_t start);

    Services m_services;
};

}  // namespace prismela
