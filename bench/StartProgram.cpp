// The program's own start-up, built from the same code, with the banner's four
// seconds gone: its clock reads the whole wait as passed once the banner has
// been painted, and the wait passes events without resting between them.
// With "--kinds", prints the Qt classes the main window is made of instead.
#include "bench/FirstPaint.h"
#include "platform/Application.h"
#include "shell/StartUp.h"
#include "shell/TForm1.h"
#include "shell/TFrmSplash.h"

#include <QPointer>

#include <cstdio>
#include <cstring>

using namespace prismela;

namespace {

// Reads the banner's whole wait as passed once the banner has been painted.
class BannerPaintedTicks final : public TickSource {
public:
    std::uint32_t GetTickCount() override
    {
        if (!FrmSplash)
            return 0;
        if (!m_bannerWatch) {
            // Goes with the banner, which it must not outlive.
            m_bannerWatch = new bench::PaintWatch(*FrmSplash);
            m_bannerWatch->setParent(FrmSplash);
        }
        return m_bannerWatch->painted() ? kBannerTicks : 0;
    }

private:
    QPointer<bench::PaintWatch> m_bannerWatch;
};

}  // namespace

int main(int argc, char** argv)
{
    const bool kinds = argc > 1 && std::strcmp(argv[1], "--kinds") == 0;
    PlatformServices platform;
    BannerPaintedTicks bannerTicks;
    const Services services{platform.messages, platform.errors, platform.files, bannerTicks, platform.cursors};
    Application app(argc, argv, services.errors);
    prepareApplication(app);
    if (kinds) {
        const TForm1 form(services);
        std::printf("%s\n", qPrintable(bench::qtKinds(form)));
        return 0;
    }
    StartUp startUp(services);
    startUp.bannerPass = [] { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); };
    return startUp.run();
}
