// The disc and phosphor screens as their handlers run them: a drag step, a
// slider change, a full paint. The counter allocs/iter counts heap
// allocations per iteration, which a drag step or a slider change must avoid.
#include "TDiscScreen.h"
#include "TLuminoScreen.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

// Qt allocates its strings and containers with malloc, not operator new, so
// the count sits on malloc itself: the program's definitions take the place
// of the C library's, which they call. Under AddressSanitizer, which has its
// own malloc, nothing is counted.
#if !defined(__SANITIZE_ADDRESS__)
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);

void* malloc(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
}
#endif

using namespace prismela;

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "prismela_bench";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

// Measures the allocations of the timed loop only.
class AllocationCount {
public:
    explicit AllocationCount(benchmark::State& state) : m_state(state), m_start(g_allocations.load()) {}
    ~AllocationCount()
    {
        m_state.counters["allocs/iter"] = benchmark::Counter(double(g_allocations.load() - m_start),
                                                             benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& m_state;
    long m_start;
};

struct DiscBench {
    DiscBench()
    {
        screen.MPAddSous->resize(480, 385);
        screen.MiseEnPlaceDisques();
        screen.MPAddSous->Repaint();
    }
    QWidget drawingPage;
    QWidget sidePage;
    TDiscScreen screen{&drawingPage, &sidePage, ScreenContext{[] { return int(ecAdditif); }, {}}};
};

struct LuminoBench {
    LuminoBench()
    {
        screen.MPLumino->resize(480, 385);
        screen.MPLumino->Repaint();
    }
    QWidget drawingPage;
    QWidget sidePage;
    TLuminoScreen screen{&drawingPage, &sidePage};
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
    ensureApplication();
    DiscBench b;
    b.screen.MPAddSousMouseDown({Qt::LeftButton, Qt::LeftButton, {}, 110, 110});
    int step = 0;
    AllocationCount count(state);
    for (auto _ : state) {
        const int dx = step++ % 100;
        b.screen.MPAddSousMouseMove({Qt::NoButton, Qt::LeftButton, {}, 110 + dx, 110 + dx / 2});
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DiscDragStep);

// Arg 0: a sweep of the red slider. Arg 1: between 127 and 128, both "50%".
void BM_DiscSliderChange(benchmark::State& state)
{
    ensureApplication();
    DiscBench b;
    QScrollBar* red = b.screen.Sliders.slider(0);
    const bool sameText = state.range(0) == 1;
    int step = 0;
    AllocationCount count(state);
    for (auto _ : state) {
        red->setValue(sameText ? 127 + step % 2 : sweep(step));
        ++step;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DiscSliderChange)->Arg(0)->Arg(1);

void BM_DiscFullPaint(benchmark::State& state)
{
    ensureApplication();
    DiscBench b;
    AllocationCount count(state);
    for (auto _ : state) {
        b.screen.MPAddSous->Repaint();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DiscFullPaint);

// Arg 0: the screen's drawing alone. Arg 1: the panel's whole repaint, with
// its background and caption.
void BM_PhosphorFullPaint(benchmark::State& state)
{
    ensureApplication();
    LuminoBench b;
    const bool wholeRepaint = state.range(0) == 1;
    AllocationCount count(state);
    for (auto _ : state) {
        if (wholeRepaint)
            b.screen.MPLumino->Repaint();
        else
            b.screen.MPLuminoPaint();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PhosphorFullPaint)->Arg(0)->Arg(1);

// Arg 0: a sweep of the green slider. Arg 1: between 127 and 128, both "50%".
void BM_PhosphorSliderChange(benchmark::State& state)
{
    ensureApplication();
    LuminoBench b;
    QScrollBar* green = b.screen.Sliders.slider(1);
    const bool sameText = state.range(0) == 1;
    int step = 0;
    AllocationCount count(state);
    for (auto _ : state) {
        green->setValue(sameText ? 127 + step % 2 : sweep(step));
        ++step;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PhosphorSliderChange)->Arg(0)->Arg(1);

}  // namespace
