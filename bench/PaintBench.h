#pragma once
// The paint screen on its own pages, built from the clown and entered, as
// the benchmarks of the paint screen start from it.
#include "bench/BenchSupport.h"
#include "screens/PaintScreen.h"

namespace prismela::bench {

struct PaintBench : WithApplication {
    PaintBench()
    {
        screen.startFrom(QStringLiteral(PRISMELA_PICTURES_DIR "/clown.bmp"));
        screen.SBPeindreClick();
    }
    QWidget drawingPage;
    QWidget sidePage;
    PaintScreen screen{&drawingPage, &sidePage,
                          ScreenContext{[] { return int(ecPeindre); }, [] { return clWhite; }, programServices()}};
};

}  // namespace prismela::bench
