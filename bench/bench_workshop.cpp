// The colour chart and the paint screen as their handlers run them: drawing
// the chart, one hover, the largest fill of the clown, one pot recoloured by
// a slider, one build of the paint picture; OpenCV's fill of the same
// region. "allocs" counts heap allocations per iteration, which a hover or a
// slider change must avoid.
#include "bench/BenchSupport.h"
#include "bench/PaintBench.h"
#include "bench/Regions.h"
#include "screens/ChartScreen.h"

#ifdef PRISMELA_WITH_OPENCV
#include <opencv2/imgproc.hpp>
#endif

using namespace prismela;
using namespace prismela::bench;

namespace {

struct ChartBench : WithApplication {
    ChartBench() { screen.InitNuancier(); }
    QWidget drawingPage;
    QWidget sidePage;
    ChartScreen screen{&drawingPage, &sidePage};
};

void BM_NuancierInit(benchmark::State& state)
{
    ChartBench b;
    for (auto _ : state) {
        b.screen.InitNuancier();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NuancierInit);

void BM_NuancierHover(benchmark::State& state)
{
    ChartBench b;
    int step = 0;
    AllocationCount count(state);
    for (auto _ : state) {
        const int d = step++ % 300;
        b.screen.ImageNuancierMouseMove({Qt::NoButton, {}, {}, 90 + d, 40 + d});
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NuancierHover);

void BM_PeindreLargestFill(benchmark::State& state)
{
    PaintBench b;
    const Point seed = largestRegionSeed(b.screen.image()->picture());
    int step = 0;
    for (auto _ : state) {
        b.screen.MiseAJourCurseursImageAPeindre(rgb(254, mixGreen(step++), 1));
        b.screen.ImageAPeindreMouseDown({Qt::LeftButton, Qt::LeftButton, {}, seed.x, seed.y});
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PeindreLargestFill);

#ifdef PRISMELA_WITH_OPENCV
// cv::floodFill on the paint picture's own words (one 32-bit channel), in
// place, four-connected, from the same seed with the same two colours.
void BM_OpenCvFloodFillClown(benchmark::State& state)
{
    PaintBench b;
    const Point seed = largestRegionSeed(b.screen.image()->picture());
    Picture p = b.screen.image()->picture();
    cv::Mat image(p.height(), p.width(), CV_32SC1, p.bits());
    const auto fill = [&](int step) {
        const double word = double(std::int32_t(wordOf(rgb(254, mixGreen(step), 1))));
        cv::floodFill(image, cv::Point(seed.x, seed.y), cv::Scalar(word), nullptr, cv::Scalar(), cv::Scalar(), 4);
    };
    // Both fills must leave the same pixels, or the comparison says nothing.
    b.screen.MiseAJourCurseursImageAPeindre(rgb(254, mixGreen(0), 1));
    b.screen.ImageAPeindreMouseDown({Qt::LeftButton, Qt::LeftButton, {}, seed.x, seed.y});
    fill(0);
    if (!(p == b.screen.image()->picture())) {
        state.SkipWithError("OpenCV's fill and the paint screen's differ on the clown");
        return;
    }
    int step = 1;
    for (auto _ : state) {
        fill(step++);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OpenCvFloodFillClown);
#endif

void BM_PeindrePotRecolour(benchmark::State& state)
{
    PaintBench b;
    QScrollBar* green = b.screen.sliders().slider(1);
    // The first change of a pot sizes the fill's buffers once for all: the
    // count is of the steps that follow.
    green->setValue(101);
    int step = 0;
    AllocationCount count(state);
    for (auto _ : state) {
        green->setValue(100 + step++ % 2);  // enters SBRE6Change
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PeindrePotRecolour);

void BM_PeindreInit(benchmark::State& state)
{
    PaintBench b;
    for (auto _ : state) {
        b.screen.InitImageAPeindre();
        // With the drawing it holds back until the page is opened.
        b.screen.image()->picture();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PeindreInit);

}  // namespace
