// What the paint screen keeps to take steps back: the history's memory after
// 100 fills of the clown's regions (the ordinary case) and after 100 loads of
// pages of noise (the worst a pupil's pages come to); a fill taken back and
// again; and the resident memory across 100 about-box round trips, which
// must not grow.
#include "bench/BenchSupport.h"
#include "bench/PaintBench.h"
#include "bench/Regions.h"
#include "core/Colouring.h"
#include "platform/Resources.h"
#include "shell/TForm1.h"

#include <QApplication>
#include <QTimer>
#include <QToolButton>

#include <unistd.h>

#include <fstream>
#include <random>
#include <vector>

using namespace prismela;
using namespace prismela::bench;

namespace {

struct Region {
    Point seed;
    long pixels = 0;
};

// Every white region of the painting area, four-connected.
std::vector<Region> whiteRegions(const Picture& p)
{
    std::vector<char> seen(std::size_t(p.width()) * p.height(), 0);
    std::vector<Region> regions;
    std::vector<Point> stack;
    const auto at = [&p](Point q) { return std::size_t(q.y) * p.width() + q.x; };
    for (int y = 2; y <= 286; ++y)
        for (int x = 2; x <= 477; ++x) {
            if (seen[at({x, y})] || p.pixel(x, y) != clWhite)
                continue;
            Region region{{x, y}, 0};
            stack.assign(1, Point{x, y});
            seen[at({x, y})] = 1;
            while (!stack.empty()) {
                const Point q = stack.back();
                stack.pop_back();
                ++region.pixels;
                for (Point n : {Point{q.x - 1, q.y}, Point{q.x + 1, q.y}, Point{q.x, q.y - 1}, Point{q.x, q.y + 1}})
                    if (p.pixel(n.x, n.y) == clWhite && !seen[at(n)]) {
                        seen[at(n)] = 1;
                        stack.push_back(n);
                    }
            }
            regions.push_back(region);
        }
    return regions;
}

// 100 fills going round the regions, each round in another mix so that every
// fill changes its region.
void BM_HistoryHundredFills(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        PaintBench b;
        const std::vector<Region> regions = whiteRegions(b.screen.image()->picture());
        long changed = 0;
        state.ResumeTiming();
        for (std::size_t fill = 0; fill < 100; ++fill) {
            const Region& region = regions[fill % regions.size()];
            b.screen.MiseAJourCurseursImageAPeindre(rgb(254, 1 + int(fill / regions.size()) % 2, 1));
            b.screen.ImageAPeindreMouseDown({Qt::LeftButton, Qt::LeftButton, {}, region.seed.x, region.seed.y});
            changed += region.pixels;
        }
        state.counters["regions"] = double(regions.size());
        state.counters["steps"] = double(b.screen.undoableSteps());
        state.counters["pixels_changed"] = double(changed);
        state.counters["history_kib"] = double(b.screen.historyBytes()) / 1024;
        state.counters["bytes_per_changed_pixel"] = double(b.screen.historyBytes()) / double(changed);
    }
}
BENCHMARK(BM_HistoryHundredFills)->Iterations(3)->Unit(benchmark::kMillisecond);

// 100 pages of noise loaded one over the other, each pixel black or white
// at random: the history keeps each as the smaller of its changed runs and a
// compact copy of the page before.
void BM_HistoryHundredNoisyLoads(benchmark::State& state)
{
    ensureApplication();
    std::mt19937 random(2027);
    std::vector<Colouring::Page> pages;
    for (int i = 0; i < 100; ++i) {
        Picture noise(477, 286, clWhite);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                if (random() & 1)
                    noise.setPixel(x, y, clBlack);
        pages.push_back({Colouring::layerOf(noise), Colouring::layerOf(Resources::bitmap(QStringLiteral("pots"))),
                         Colouring::layerOf(Resources::bitmap(QStringLiteral("doigt")))});
    }
    for (auto _ : state) {
        state.PauseTiming();
        Colouring colouring;
        Picture picture(480, 385, clWhite);
        state.ResumeTiming();
        for (const Colouring::Page& page : pages)
            colouring.load(picture, page, "bruit");
        state.counters["steps"] = double(colouring.undoable());
        state.counters["history_kib"] = double(colouring.historyBytes()) / 1024;
    }
}
BENCHMARK(BM_HistoryHundredNoisyLoads)->Iterations(3)->Unit(benchmark::kMillisecond);

// The clown's largest region filled once, then taken back and again in turn.
void BM_PeindreUndoRedo(benchmark::State& state)
{
    PaintBench b;
    const Point seed = largestRegionSeed(b.screen.image()->picture());
    b.screen.MiseAJourCurseursImageAPeindre(rgb(254, 1, 1));
    b.screen.ImageAPeindreMouseDown({Qt::LeftButton, Qt::LeftButton, {}, seed.x, seed.y});
    bool undo = true;
    for (auto _ : state) {
        if (undo)
            b.screen.undo();
        else
            b.screen.redo();
        undo = !undo;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PeindreUndoRedo);

long residentKib()
{
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// 100 round trips from the screen of the benchmark's argument; the resident
// memory after the 2nd and after the 100th. Before the fix, each return
// rebuilt the paint picture and, away from the paint screen, held one more
// drawing of it (36 KB a trip).
void BM_AboutBoxRoundTripMemory(benchmark::State& state)
{
    ensureApplication();
    for (auto _ : state) {
        TForm1 form(programServices());
        form.show();
        QToolButton* const screens[] = {form.SBAdditif,   form.SBPlageAdd, form.SBLumino,  form.SBSoustractif,
                                        form.SBPlageSous, form.SBPeindre,  form.SBNuancier};
        // Each screen shown once first: its surfaces are made at its first showing.
        for (QToolButton* screen : screens) {
            screen->click();
            QCoreApplication::processEvents();
        }
        screens[state.range(0) - 1]->click();
        long afterSecond = 0;
        for (int trip = 1; trip <= 100; ++trip) {
            QTimer::singleShot(0, [] {
                if (QWidget* modal = QApplication::activeModalWidget())
                    modal->close();
            });
            form.SBHelpClick();
            QCoreApplication::processEvents();
            if (trip == 2)
                afterSecond = residentKib();
        }
        const long afterHundredth = residentKib();
        state.counters["rss_after_2_kib"] = double(afterSecond);
        state.counters["rss_after_100_kib"] = double(afterHundredth);
        state.counters["growth_kib"] = double(afterHundredth - afterSecond);
        state.counters["held_drawings"] = double(form.Painting->image()->heldDrawings());
    }
}
BENCHMARK(BM_AboutBoxRoundTripMemory)->DenseRange(1, 7)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
