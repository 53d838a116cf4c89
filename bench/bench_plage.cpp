// The two beach screens as their handlers run them: a full paint (picture
// read from the resources, then every fill), the fills alone, and one
// slider change, which refills only the groups that follow the slider.
#include "BenchSupport.h"
#include "TPlageAddScreen.h"
#include "TPlageSousScreen.h"

using namespace prismela;
using namespace prismela::bench;

namespace {

struct PlageAddBench : WithApplication {
    PlageAddBench()
    {
        screen.MPPlageAdd->resize(kPanelWidth, kPanelHeight);
        screen.MPPlageAdd->Repaint();
    }
    QWidget drawing;
    QWidget side;
    QScrollBar unSB;
    TPlageAddScreen screen{&drawing, &side, &unSB};
};

struct PlageSousBench : WithApplication {
    PlageSousBench()
    {
        screen.MPPlageSous->resize(kPanelWidth, kPanelHeight);
        screen.MPPlageSous->Repaint();
    }
    QWidget drawing;
    QWidget side;
    TPlageSousScreen screen{&drawing, &side};
};

// Two positions in turn, so that every move is a real change.
template <typename Screen>
void moveRedSlider(benchmark::State& state, Screen& screen)
{
    QScrollBar* red = screen.Sliders.slider(0);
    int position = 100;
    AllocationCount count(state);
    for (auto _ : state) {
        position = position == 100 ? 200 : 100;
        red->setValue(position);
    }
}

void BM_PlageAddPaint(benchmark::State& state)
{
    PlageAddBench b;
    for (auto _ : state)
        b.screen.MPPlageAdd->Repaint();
}
BENCHMARK(BM_PlageAddPaint);

void BM_PlageAddAllGroups(benchmark::State& state)
{
    PlageAddBench b;
    for (auto _ : state)
        b.screen.MiseAJourPlageAdd(&b.unSB);
}
BENCHMARK(BM_PlageAddAllGroups);

void BM_PlageAddSliderChange(benchmark::State& state)
{
    PlageAddBench b;
    moveRedSlider(state, b.screen);
}
BENCHMARK(BM_PlageAddSliderChange);

void BM_PlageSousPaint(benchmark::State& state)
{
    PlageSousBench b;
    for (auto _ : state)
        b.screen.MPPlageSous->Repaint();
}
BENCHMARK(BM_PlageSousPaint);

void BM_PlageSousAllGroups(benchmark::State& state)
{
    PlageSousBench b;
    for (auto _ : state)
        b.screen.MiseAJourPlageSous(b.screen.UnSBE5);
}
BENCHMARK(BM_PlageSousAllGroups);

void BM_PlageSousSliderChange(benchmark::State& state)
{
    PlageSousBench b;
    moveRedSlider(state, b.screen);
}
BENCHMARK(BM_PlageSousSliderChange);

}  // namespace
