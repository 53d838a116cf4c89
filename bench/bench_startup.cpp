// Start-up without the banner inside a warm process: the main window built,
// shown and painted once, against the same window of Qt's widgets alone.
#include "bench/BenchSupport.h"
#include "bench/FirstPaint.h"
#include "screens/DiscScreen.h"
#include "shell/TForm1.h"

#include <QCoreApplication>

using namespace prismela;
using namespace prismela::bench;

namespace {

// Counted on a main window that is never shown: the floor gets as many.
int mainWindowWidgets()
{
    static const int count = [] {
        const TForm1 form(programServices());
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

// Builds a window with `build` and shows it until the widget that `watched`
// picks in it is first painted, each iteration; destroys it untimed.
template <typename Build, typename Watched>
void timeToFirstPaint(benchmark::State& state, Build build, Watched watched)
{
    for (auto _ : state) {
        auto window = build();
        if (!showUntilPainted(*window, watched(*window))) {
            state.SkipWithError("the window was never painted");
            return;
        }
        destroyUntimed(state, window);
    }
}

void BM_StartUpToFirstPaint(benchmark::State& state)
{
    ensureApplication();
    timeToFirstPaint(
        state, [] { return std::make_unique<TForm1>(programServices()); },
        [](TForm1& form) -> QWidget& { return *form.Discs->panel(); });
    state.counters["widgets"] = mainWindowWidgets();
}
BENCHMARK(BM_StartUpToFirstPaint)->Unit(benchmark::kMillisecond);

// The same window of Qt's widgets alone, copied from a main window that was
// shown once and hidden: with the texts and pages of its first paint.
void BM_StartUpQtReplica(benchmark::State& state)
{
    ensureApplication();
    TForm1 model(programServices());
    if (!showUntilPainted(model, *model.Discs->panel())) {
        state.SkipWithError("the main window was never painted");
        return;
    }
    model.hide();
    timeToFirstPaint(state, [&model] { return qtReplica(model); }, lastReplicaWidget);
    state.counters["widgets"] = mainWindowWidgets();
}
BENCHMARK(BM_StartUpQtReplica)->Unit(benchmark::kMillisecond);

}  // namespace
