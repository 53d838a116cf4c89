// libFuzzer target: any bytes chosen as the pupil's picture on the paint
// screen, through the open dialog, the checks, the drawing and the pots.
#include "PaintScreenProbe.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {
prismela::PaintScreenProbe* probe = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives as long as the process: libFuzzer ends it with exit().
    static QApplication application(*argc, *argv);
    static prismela::PaintScreenProbe paintScreen;
    probe = &paintScreen;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string fault = probe->load({data, size});
    if (!fault.empty()) {
        std::fprintf(stderr, "paint screen: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
