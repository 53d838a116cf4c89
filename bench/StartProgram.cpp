// The program's own start-up, built from the same code, with the banner's four
// seconds gone: its clock reads the whole wait as passed once the banner has
// been painted, and the wait passes events without resting between them.
// With "--kinds", prints the Qt classes the main window is made of instead.
#include "Application.h"
#include "FirstPaint.h"
#include "StartUp.h"
#include "TForm1.h"
#include "TFrmSplash.h"
#include "TickSource.h"

#include <cstdio>
#include <cstring>
#include <memory>

using namespace prismela;

int main(int argc, char** argv)
{
    const bool kinds = argc > 1 && std::strcmp(argv[1], "--kinds") == 0;
    InitialiserUnites();
    TApplication app(argc, argv);
    prepareApplication(app);
    if (kinds) {
        const TForm1 form;
        std::printf("%s\n", qPrintable(bench::qtKinds(form)));
        return 0;
    }
    std::unique_ptr<bench::PaintWatch> bannerWatch;
    setTickSource([&bannerWatch]() -> std::uint32_t {
        if (!FrmSplash)
            return 0;
        if (!bannerWatch)
            bannerWatch = std::make_unique<bench::PaintWatch>(*FrmSplash);
        return bannerWatch->painted() ? kBannerTicks : 0;
    });
    StartUp startUp;
    startUp.bannerPass = [] { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); };
    return startUp.run();
}
