// The disc and phosphor screens as their handlers run them: a drag step, a
// slider change, a full paint. The counter "allocs" counts heap allocations
// per iteration, which a drag step or a slider change must avoid.
#include "bench/BenchSupport.h"
#include "screens/DiscScreen.h"
#include "screens/PhosphorScreen.h"

using namespace prismela;
using namespace prismela::bench;

namespace {

struct DiscBench : WithApplication {
    DiscBench()
    {
        screen.panel()->resize(kPanelWidth, kPanelHeight);
        screen.placeDiscs();
        screen.panel()->Repaint();
    }
    QWidget drawingPage;
    QWidget sidePage;
    DiscScreen screen{&drawingPage, &sidePage, ScreenContext{[] { return int(ecAdditif); }, {}, programServices()}};
};

struct LuminoBench : WithApplication {
    LuminoBench()
    {
        screen.panel()->resize(kPanelWidth, kPanelHeight);
        screen.panel()->Repaint();
    }
    QWidget drawingPage;
    QWidget sidePage;
    QString text;
    PhosphorScreen screen{&drawingPage, &sidePage, text};
};

// A slider dragged from one end to the other and back, one step at a time:
// the label's text changes on about two steps in five.
int sweep(int step)
{
    const int phase = step % 508;
    return phase < 254 ? 2 + phase : 508 - phase;
}

void BM_DiscDragStep(benchmark::State& state)
{
    DiscBench b;
    b.screen.MPAddSousMouseDown({Qt::LeftButton, Qt::LeftButton, {}, 110, 110});
    // The cursor turns to the move cursor on the first step, as it does when the
    // pointer first comes over a disc; the steps after it are the drag.
    b.screen.MPAddSousMouseMove({Qt::NoButton, Qt::LeftButton, {}, 110, 110});
    int step = 0;
    AllocationCount count(state);
    for (auto _ : state) {
        // Out and back a pixel a step, the pointer always on the disc it drags.
        const int phase = step++ % 200;
        const int dx = phase < 100 ? phase : 200 - phase;
        b.screen.MPAddSousMouseMove({Qt::NoButton, Qt::LeftButton, {}, 110 + dx, 110 + dx / 2});
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DiscDragStep);

// Arg 0: a sweep of the slider. Arg 1: between 127 and 128, both "50%".
void moveSlider(benchmark::State& state, QScrollBar* slider)
{
    const bool sameText = state.range(0) == 1;
    int step = 0;
    AllocationCount count(state);
    for (auto _ : state) {
        slider->setValue(sameText ? 127 + step % 2 : sweep(step));
        ++step;
        benchmark::ClobberMemory();
    }
}

void BM_DiscSliderChange(benchmark::State& state)
{
    DiscBench b;
    moveSlider(state, b.screen.sliders().slider(kChannelRed));
}
BENCHMARK(BM_DiscSliderChange)->Arg(0)->Arg(1);

void BM_DiscFullPaint(benchmark::State& state)
{
    DiscBench b;
    AllocationCount count(state);
    for (auto _ : state) {
        b.screen.panel()->Repaint();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DiscFullPaint);

// Arg 0: the screen's drawing alone. Arg 1: the panel's whole repaint, with
// its background and caption.
void BM_PhosphorFullPaint(benchmark::State& state)
{
    LuminoBench b;
    const bool wholeRepaint = state.range(0) == 1;
    AllocationCount count(state);
    for (auto _ : state) {
        if (wholeRepaint)
            b.screen.panel()->Repaint();
        else
            b.screen.MPLuminoPaint();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PhosphorFullPaint)->Arg(0)->Arg(1);

void BM_PhosphorSliderChange(benchmark::State& state)
{
    LuminoBench b;
    moveSlider(state, b.screen.sliders().slider(kChannelGreen));
}
BENCHMARK(BM_PhosphorSliderChange)->Arg(0)->Arg(1);

}  // namespace
