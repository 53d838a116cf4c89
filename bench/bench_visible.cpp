// What the pupil sees: each interaction on the main window shown on an X
// server, from the pointer's event sent through XTest to the pixels flushed,
// against shown widgets that repaint a whole panel's and a whole window's
// image at each pointer move. Run on the xcb platform (bench/report
// starts an Xvfb); "--zoom N", read as the program reads it, zooms the
// program and the floor alike.
#include "bench/BenchSupport.h"
#include "bench/Regions.h"
#include "bench/XTestPointer.h"
#include "components/Slider.h"
#include "platform/DisplayScale.h"
#include "screens/AdditiveBeachScreen.h"
#include "screens/ChartScreen.h"
#include "screens/DiscScreen.h"
#include "screens/PaintScreen.h"
#include "screens/PhosphorScreen.h"
#include "screens/SubtractiveBeachScreen.h"
#include "shell/CommandLine.h"
#include "shell/StartUp.h"
#include "shell/TForm1.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

using namespace prismela;

namespace {

constexpr int kPanelWidth = 480;
constexpr int kPanelHeight = 385;

// Each step timed on its own, so that the slowest tenth can be told: the
// counter "p90_ms" against a frame of 60 Hz.
class StepTimes {
public:
    explicit StepTimes(benchmark::State& state) : m_state(state) {}
    ~StepTimes()
    {
        if (m_times.empty())
            return;
        std::sort(m_times.begin(), m_times.end());
        m_state.counters["p90_ms"] = m_times[m_times.size() * 9 / 10] * 1e3;
    }

    // Times `step` as the iteration's time.
    template <class Step>
    void time(Step&& step)
    {
        const auto start = std::chrono::steady_clock::now();
        step();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        m_state.SetIterationTime(seconds);
        m_times.push_back(seconds);
    }

private:
    benchmark::State& m_state;
    std::vector<double> m_times;
};

// The floors: a shown widget that paints its whole image in the backing
// store's format at each pointer move over it, scaled as the program's
// panels are. The panel's floor is a drawing panel's size, the window's the
// main window's.
class FloorWidget : public QWidget {
public:
    explicit FloorWidget(QSize size) : m_image(size, QImage::Format_RGB32)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        m_image.fill(Qt::darkCyan);
        resize(size);
    }

protected:
    void mouseMoveEvent(QMouseEvent*) override { update(); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(rect(), m_image);
    }

private:
    QImage m_image;
};

// The main window, shown once for the whole run, as the program shows it.
TForm1& mainWindow()
{
    static TForm1* form = [] {
        auto* f = new TForm1(bench::programServices());
        f->show();
        bench::showPixels();
        return f;
    }();
    return *form;
}

// Clicks a toolbar button and leaves the pointer off the toolbar, where no hint shows.
void clickButton(QToolButton* button)
{
    bench::pointerTo(button, button->rect().center());
    bench::pointerClick();
}

void restPointer(TForm1& form)
{
    static int side = 0;
    bench::pointerTo(&form, {600 + side, 440});
    side = 1 - side;
}

// The main window in front, on the screen of `button`.
TForm1& shownOn(QToolButton* TForm1::*button)
{
    TForm1& form = mainWindow();
    form.raise();
    clickButton(form.*button);
    restPointer(form);
    return form;
}

void timeFloor(benchmark::State& state, QSize size)
{
    static std::map<int, FloorWidget*> floors;
    FloorWidget*& floor = floors[size.width()];
    if (!floor) {
        floor = new FloorWidget(size);
        floor->show();
        bench::showPixels();
    }
    floor->raise();
    bench::showPixels();
    StepTimes times(state);
    int step = 0;
    for (auto _ : state)
        times.time([&] { bench::pointerTo(floor, {100 + step++ % 2, 100}); });
}

void BM_VisibleFloor(benchmark::State& state)
{
    timeFloor(state, {kPanelWidth, kPanelHeight});
}
BENCHMARK(BM_VisibleFloor)->UseManualTime();

void BM_VisibleWindowFloor(benchmark::State& state)
{
    timeFloor(state, TForm1::kClientSize);
}
BENCHMARK(BM_VisibleWindowFloor)->UseManualTime();

void BM_VisibleDiscDragStep(benchmark::State& state)
{
    TForm1& form = shownOn(&TForm1::SBAdditif);
    QWidget* panel = form.Discs->panel();
    // Out and back a pixel a step, the pointer always on the red disc.
    bench::pointerTo(panel, {110, 110});
    bench::pointerPress();
    StepTimes times(state);
    int step = 0;
    for (auto _ : state) {
        const int phase = 1 + step++ % 200;
        const int dx = phase < 100 ? phase : 200 - phase;
        times.time([&] { bench::pointerTo(panel, {110 + dx, 110 + dx / 2}); });
    }
    // Back where it started, the button released.
    bench::pointerTo(panel, {110, 111});
    bench::pointerTo(panel, {110, 110});
    bench::pointerRelease();
}
BENCHMARK(BM_VisibleDiscDragStep)->UseManualTime();

// The thumb taken and dragged a point a step, 30 points towards the other
// end and back: each step a change of two or three positions.
void BM_VisibleSliderChange(benchmark::State& state, QToolButton* TForm1::*screen,
                            QScrollBar* (*sliderOf)(TForm1&))
{
    TForm1& form = shownOn(screen);
    QScrollBar* slider = sliderOf(form);
    const QPoint thumb = thumbRect(slider).center();
    const int towards = slider->value() > (slider->minimum() + slider->maximum()) / 2 ? -1 : 1;
    bench::pointerTo(slider, thumb);
    bench::pointerPress();
    StepTimes times(state);
    int step = 0;
    for (auto _ : state) {
        const int phase = 1 + step++ % 60;
        const int d = towards * (phase <= 30 ? phase : 60 - phase);
        times.time([&] { bench::pointerTo(slider, thumb + QPoint(0, d)); });
    }
    bench::pointerTo(slider, thumb + QPoint(0, towards));
    bench::pointerTo(slider, thumb);
    bench::pointerRelease();
}
BENCHMARK_CAPTURE(BM_VisibleSliderChange, Disc, &TForm1::SBAdditif,
                  [](TForm1& f) { return f.Discs->sliders().slider(kChannelRed); })
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_VisibleSliderChange, Phosphor, &TForm1::SBLumino,
                  [](TForm1& f) { return f.Phosphors->sliders().slider(kChannelGreen); })
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_VisibleSliderChange, AdditiveBeach, &TForm1::SBPlageAdd,
                  [](TForm1& f) { return f.AdditiveBeach->sliders().slider(kChannelRed); })
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_VisibleSliderChange, SubtractiveBeach, &TForm1::SBPlageSous,
                  [](TForm1& f) { return f.SubtractiveBeach->sliders().slider(kChannelRed); })
    ->UseManualTime();

// The pointer over the chart, a pixel further each step: the six gauges follow.
void BM_VisibleChartHover(benchmark::State& state)
{
    TForm1& form = shownOn(&TForm1::SBNuancier);
    QWidget* chart = form.findChild<QWidget*>("ImageNuancier");
    StepTimes times(state);
    int step = 0;
    for (auto _ : state) {
        const int d = step++ % 64;
        times.time([&] { bench::pointerTo(chart, {90 + d, 40 + d}); });
    }
}
BENCHMARK(BM_VisibleChartHover)->UseManualTime();

// The largest region of the clown filled, each time in another mix.
void BM_VisiblePaintFill(benchmark::State& state)
{
    TForm1& form = shownOn(&TForm1::SBPeindre);
    PaintScreen& screen = *form.Painting;
    const Point seed = bench::largestRegionSeed(screen.image()->picture());
    bench::pointerTo(screen.image(), {seed.x, seed.y});
    StepTimes times(state);
    int step = 0;
    for (auto _ : state) {
        screen.MiseAJourCurseursImageAPeindre(rgb(254, bench::mixGreen(step++), 1));
        bench::showPixels();
        times.time([] { bench::pointerClick(); });
    }
}
BENCHMARK(BM_VisiblePaintFill)->UseManualTime();

// The first two pots picked in turn: the finger moves, the sliders follow.
void BM_VisiblePotPick(benchmark::State& state)
{
    TForm1& form = shownOn(&TForm1::SBPeindre);
    QWidget* picture = form.Painting->image();
    StepTimes times(state);
    int step = 0;
    for (auto _ : state) {
        bench::pointerTo(picture, QPoint(35 * (1 + step++ % 2) + 12, 328));
        times.time([] { bench::pointerClick(); });
    }
}
BENCHMARK(BM_VisiblePotPick)->UseManualTime();

// The screens' buttons in toolbar order: the argument of the switch and of its parts.
constexpr int kScreens = 7;
QToolButton* screenButton(const TForm1& form, int index)
{
    QToolButton* const buttons[kScreens] = {form.SBAdditif,    form.SBPlageAdd, form.SBLumino, form.SBSoustractif,
                                            form.SBPlageSous, form.SBPeindre,  form.SBNuancier};
    return buttons[index];
}

// Each switch comes from the next screen, entered untimed; the click on the
// button is timed, from the press to the new screen's pixels.
void BM_VisibleScreenSwitch(benchmark::State& state)
{
    TForm1& form = mainWindow();
    form.raise();
    const int index = int(state.range(0));
    QToolButton* target = screenButton(form, index);
    QToolButton* from = screenButton(form, (index + 1) % kScreens);
    StepTimes times(state);
    for (auto _ : state) {
        clickButton(from);
        bench::pointerTo(target, target->rect().center());
        times.time([] { bench::pointerClick(); });
    }
    restPointer(form);
}
BENCHMARK(BM_VisibleScreenSwitch)->DenseRange(0, kScreens - 1)->Unit(benchmark::kMillisecond)->UseManualTime();

// A part of a switch: the screen's side page repainted in the shown window.
void BM_VisibleSidePageRepaint(benchmark::State& state)
{
    TForm1& form = mainWindow();
    form.raise();
    clickButton(screenButton(form, int(state.range(0))));
    restPointer(form);
    QWidget* side = form.NBSB->page(form.NBSB->activePage());
    for (auto _ : state) {
        side->repaint();
        bench::roundTrip();
    }
}
BENCHMARK(BM_VisibleSidePageRepaint)->DenseRange(0, kScreens - 1);

// The other part: what entering the screen draws, on a main window that is
// never shown. The paint screen draws nothing then: its picture is kept.
TForm1& hiddenMainWindow()
{
    static TForm1* hidden = [] {
        auto* f = new TForm1(bench::programServices());
        const TForm1& shown = mainWindow();
        // Never shown, it is never laid out: its surfaces take the shown one's sizes.
        const std::pair<QWidget*, QWidget*> surfaces[] = {
            {f->Discs->panel(), shown.Discs->panel()},   {f->AdditiveBeach->panel(), shown.AdditiveBeach->panel()},
            {f->Phosphors->panel(), shown.Phosphors->panel()},       {f->SubtractiveBeach->panel(), shown.SubtractiveBeach->panel()},
            {f->findChild<QWidget*>("ImageNuancier"), shown.findChild<QWidget*>("ImageNuancier")},
        };
        for (const auto& [mine, theirs] : surfaces)
            mine->resize(theirs->size());
        return f;
    }();
    return *hidden;
}

void BM_HiddenScreenDrawing(benchmark::State& state)
{
    TForm1* hidden = &hiddenMainWindow();
    using Drawing = void (*)(TForm1&);
    const Drawing drawings[kScreens] = {
        [](TForm1& f) { f.Discs->panel()->Repaint(); }, [](TForm1& f) { f.AdditiveBeach->panel()->Repaint(); },
        [](TForm1& f) { f.Phosphors->panel()->Repaint(); },   [](TForm1& f) { f.Discs->panel()->Repaint(); },
        [](TForm1& f) { f.SubtractiveBeach->panel()->Repaint(); }, [](TForm1&) {},
        [](TForm1& f) { f.Chart->InitNuancier(); },
    };
    const int index = int(state.range(0));
    hidden->Discs->panel()->SetColor(index == 3 ? clWhite : clBlack);
    for (auto _ : state) {
        drawings[index](*hidden);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HiddenScreenDrawing)->DenseRange(0, kScreens - 1);

// "--zoom N" taken out of the arguments and settled as the program settles
// it, before the application exists; without it, the desktop's scale.
bool settleZoom(int& argc, char** argv)
{
    QStringList zoom;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--zoom") == 0 && i + 1 < argc)
            zoom = {QStringLiteral("--zoom"), QString::fromLocal8Bit(argv[++i])};
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    const LaunchRequest request = parseCommandLine(QStringList{QString::fromLocal8Bit(argv[0])} + zoom);
    if (request.action != LaunchRequest::Action::Run) {
        std::fprintf(stderr, "prismela_visible_bench: %s\n", qPrintable(request.error));
        return false;
    }
    settleScale(request.zoom);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    if (!settleZoom(argc, argv))
        return 2;
    QApplication app(argc, argv);
    if (!app.nativeInterface<QNativeInterface::QX11Application>()) {
        std::fputs("prismela_visible_bench: needs an X server (the xcb platform)\n", stderr);
        return 2;
    }
    prepareApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
