// The colour chart and the paint screen as their handlers run them: drawing
// the chart, one hover, the largest fill of the clown, one pot recoloured by
// a slider, one build of the paint picture. allocs/iter counts the operator
// new calls per iteration, which a hover or a slider change must avoid.
#include "TNuancierScreen.h"
#include "TPeindreScreen.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

std::atomic<long> g_news{0};

}  // namespace

// AddressSanitizer keeps its own allocator: under it nothing is counted.
#if !defined(__SANITIZE_ADDRESS__)
void* operator new(std::size_t size)
{
    g_news.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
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

class NewCount {
public:
    explicit NewCount(benchmark::State& state) : m_state(state), m_start(g_news.load()) {}
    ~NewCount()
    {
        m_state.counters["allocs/iter"] =
            benchmark::Counter(double(g_news.load() - m_start), benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& m_state;
    long m_start;
};

struct ChartBench {
    ChartBench() { screen.InitNuancier(); }
    QWidget drawingPage;
    QWidget sidePage;
    TNuancierScreen screen{&drawingPage, &sidePage};
};

struct PaintBench {
    PaintBench()
    {
        screen.FichierImage = QStringLiteral(PRISMELA_PICTURES_DIR "/clown.bmp");
        screen.InitImageAPeindre();
        screen.SBPeindreClick();
    }
    QWidget drawingPage;
    QWidget sidePage;
    TPeindreScreen screen{&drawingPage, &sidePage, ScreenContext{[] { return int(ecPeindre); }, [] { return clWhite; }}};
};

// The seed of the largest region of one colour in the painting area.
Point largestRegionSeed(const Picture& p)
{
    std::vector<char> seen(std::size_t(p.width()) * p.height(), 0);
    std::vector<Point> stack;
    Point best;
    long bestSize = 0;
    for (int y = 2; y <= 286; ++y)
        for (int x = 2; x <= 477; ++x) {
            if (seen[std::size_t(y) * p.width() + x])
                continue;
            const TColor colour = p.pixel(x, y);
            long size = 0;
            stack.assign(1, Point{x, y});
            seen[std::size_t(y) * p.width() + x] = 1;
            while (!stack.empty()) {
                const Point q = stack.back();
                stack.pop_back();
                ++size;
                for (Point n : {Point{q.x - 1, q.y}, Point{q.x + 1, q.y}, Point{q.x, q.y - 1}, Point{q.x, q.y + 1}}) {
                    if (p.pixel(n.x, n.y) != colour || seen[std::size_t(n.y) * p.width() + n.x])
                        continue;
                    seen[std::size_t(n.y) * p.width() + n.x] = 1;
                    stack.push_back(n);
                }
            }
            if (size > bestSize) {
                bestSize = size;
                best = {x, y};
            }
        }
    return best;
}

void BM_NuancierInit(benchmark::State& state)
{
    ensureApplication();
    ChartBench b;
    for (auto _ : state) {
        b.screen.InitNuancier();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NuancierInit);

void BM_NuancierHover(benchmark::State& state)
{
    ensureApplication();
    ChartBench b;
    int step = 0;
    NewCount count(state);
    for (auto _ : state) {
        const int d = step++ % 300;
        b.screen.ImageNuancierMouseMove({Qt::NoButton, {}, {}, 90 + d, 40 + d});
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NuancierHover);

void BM_PeindreLargestFill(benchmark::State& state)
{
    ensureApplication();
    PaintBench b;
    const Point seed = largestRegionSeed(b.screen.ImageAPeindre->picture());
    int step = 0;
    for (auto _ : state) {
        // Two mixes in turn, so that every click really repaints the region.
        b.screen.Sliders.setPositions(254, 1 + step++ % 2, 1);
        b.screen.ImageAPeindreMouseDown({Qt::LeftButton, Qt::LeftButton, {}, seed.x, seed.y});
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PeindreLargestFill);

void BM_PeindrePotRecolour(benchmark::State& state)
{
    ensureApplication();
    PaintBench b;
    QScrollBar* green = b.screen.Sliders.slider(1);
    int step = 0;
    NewCount count(state);
    for (auto _ : state) {
        green->setValue(100 + step++ % 2);  // enters SBRE6Change
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PeindrePotRecolour);

void BM_PeindreInit(benchmark::State& state)
{
    ensureApplication();
    PaintBench b;
    for (auto _ : state) {
        b.screen.InitImageAPeindre();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PeindreInit);

}  // namespace
