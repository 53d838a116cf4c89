// libFuzzer target: any bytes chosen as the pupil's picture on the paint
// screen, through the open dialog, the checks, the drawing and the pots.
// Built once for each file name the open dialog answers; the screen itself
// tells a PNG page by its first bytes, not by its name.
#include "platform/Application.h"
#include "tests/FakeServices.h"
#include "tests/fuzz/PaintScreenProbe.h"

#ifndef PRISMELA_FUZZ_FILE_NAME
#define PRISMELA_FUZZ_FILE_NAME "dessin.bmp"
#endif

#include <cstdio>
#include <cstdlib>

namespace {
prismela::PaintScreenProbe* probe = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives as long as the process: libFuzzer ends it with exit().
    static prismela::test::FakeServices fakes;
    static prismela::Application application(*argc, *argv, fakes.errors);
    static prismela::PaintScreenProbe paintScreen(fakes);
    probe = &paintScreen;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string fault = probe->load({data, size}, QStringLiteral(PRISMELA_FUZZ_FILE_NAME));
    if (!fault.empty()) {
        std::fprintf(stderr, "paint screen: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
