// The two beach screens as their handlers run them: a full paint (picture
// read from the resources, then every fill), the fills alone, and one
// slider change, which refills only the groups that follow the slider.
#include "bench/BenchSupport.h"
#include "screens/AdditiveBeachScreen.h"
#include "screens/SubtractiveBeachScreen.h"

using namespace prismela;
using namespace prismela::bench;

namespace {

template <typename BeachClass>
struct BeachBench : WithApplication {
    BeachBench()
    {
        screen.panel()->resize(kPanelWidth, kPanelHeight);
        screen.panel()->Repaint();
    }
    QWidget drawing;
    QWidget side;
    QString text;
    BeachClass screen{&drawing, &side, ScreenContext{{}, {}, programServices()}, text};
};
using PlageAddBench = BeachBench<AdditiveBeachScreen>;
using PlageSousBench = BeachBench<SubtractiveBeachScreen>;

// Two positions in turn, so that every move is a real change.
void moveRedSlider(benchmark::State& state, const BeachScreen& screen)
{
    QScrollBar* red = screen.sliders().slider(0);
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
        b.screen.panel()->Repaint();
}
BENCHMARK(BM_PlageAddPaint);

void BM_PlageAddAllGroups(benchmark::State& state)
{
    PlageAddBench b;
    for (auto _ : state)
        b.screen.MiseAJourPlageAdd(kFollowsAll);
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
        b.screen.panel()->Repaint();
}
BENCHMARK(BM_PlageSousPaint);

void BM_PlageSousAllGroups(benchmark::State& state)
{
    PlageSousBench b;
    for (auto _ : state)
        b.screen.MiseAJourPlageSous(kFollowsAll);
}
BENCHMARK(BM_PlageSousAllGroups);

void BM_PlageSousSliderChange(benchmark::State& state)
{
    PlageSousBench b;
    moveRedSlider(state, b.screen);
}
BENCHMARK(BM_PlageSousSliderChange);

}  // namespace
