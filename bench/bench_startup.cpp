// Start-up without the banner: the main window built, shown and painted once,
// against a main window of as many plain widgets; and the peak resident
// memory of both, each measured in a process of its own.
#include "BenchSupport.h"
#include "FirstPaint.h"
#include "TDiscScreen.h"
#include "TForm1.h"

#include <QCoreApplication>
#include <QProcess>

using namespace prismela;
using namespace prismela::bench;

namespace {

// Counted on a main window that is never shown: the floor gets as many.
int mainWindowWidgets()
{
    static const int count = [] {
        const TForm1 form;
        return int(form.findChildren<QWidget*>().size());
    }();
    return count;
}

// Windows are destroyed outside the timing, their deferred deletions with them.
template <typename Window>
void destroyUntimed(benchmark::State& state, std::unique_ptr<Window>& window)
{
    state.PauseTiming();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
}

void BM_StartUpToFirstPaint(benchmark::State& state)
{
    ensureApplication();
    for (auto _ : state) {
        auto form = std::make_unique<TForm1>();
        if (!showUntilPainted(*form, *form->Disques->MPAddSous)) {
            state.SkipWithError("the disc panel was never painted");
            return;
        }
        destroyUntimed(state, form);
    }
    state.counters["widgets"] = mainWindowWidgets();
}
BENCHMARK(BM_StartUpToFirstPaint)->Unit(benchmark::kMillisecond);

void BM_StartUpFloor(benchmark::State& state)
{
    ensureApplication();
    const int widgets = mainWindowWidgets();
    for (auto _ : state) {
        auto window = floorWindow(widgets);
        if (!showUntilPainted(*window, lastPlainWidget(*window))) {
            state.SkipWithError("the floor window was never painted");
            return;
        }
        destroyUntimed(state, window);
    }
    state.counters["widgets"] = widgets;
}
BENCHMARK(BM_StartUpFloor)->Unit(benchmark::kMillisecond);

// Runs a probe, which prints its peak resident set in KiB once painted.
void reportPeak(benchmark::State& state, const QString& probe, const QStringList& arguments)
{
    long peak = -1;
    for (auto _ : state) {
        QProcess process;
        process.start(probe, arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            state.SkipWithError("the probe failed");
            return;
        }
        peak = process.readAllStandardOutput().trimmed().toLong();
    }
    state.counters["peak_kib"] = double(peak);
}

void BM_PeakResidentProgram(benchmark::State& state)
{
    ensureApplication();
    reportPeak(state, QStringLiteral(PRISMELA_PEAK_PROGRAM), {});
}
BENCHMARK(BM_PeakResidentProgram)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PeakResidentFloor(benchmark::State& state)
{
    ensureApplication();
    reportPeak(state, QStringLiteral(PRISMELA_PEAK_FLOOR), {QString::number(mainWindowWidgets())});
}
BENCHMARK(BM_PeakResidentFloor)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
