// What the pupil sees: each interaction on the main window shown on an X
// server, from the event to the pixels flushed, against a shown widget that
// repaints a whole panel's image. Run on the xcb platform (bench/report
// starts an Xvfb); "--zoom N", read as the program reads it, zooms the
// program and the floor alike.
#include "BenchSupport.h"
#include "CommandLine.h"
#include "DisplayScale.h"
#include "Regions.h"
#include "StartUp.h"
#include "TDiscScreen.h"
#include "TForm1.h"
#include "TLuminoScreen.h"
#include "TNuancierScreen.h"
#include "TPeindreScreen.h"
#include "TPlageAddScreen.h"
#include "TPlageSousScreen.h"

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

using namespace prismela;

namespace {

constexpr int kPanelWidth = 480;
constexpr int kPanelHeight = 385;

// One round trip to the X server: every request before it, the repaint's
// image among them, has been handled when it returns.
void roundTrip()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// The repaints that the event asked for, delivered and flushed to the server.
void showPixels()
{
    QCoreApplication::processEvents();
    roundTrip();
}

// The floor: a shown widget that paints a panel-sized image in the backing
// store's format, scaled as the program's panels are.
class FloorWidget : public QWidget {
public:
    FloorWidget() : m_image(kPanelWidth, kPanelHeight, QImage::Format_RGB32)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        m_image.fill(Qt::darkCyan);
        resize(kPanelWidth, kPanelHeight);
    }

protected:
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
        showPixels();
        return f;
    }();
    return *form;
}

// Enters a screen by its button and waits until it is on the server.
void enter(QToolButton* button)
{
    button->click();
    showPixels();
}

// The main window in front, on the screen of `button`.
TForm1& shownOn(QToolButton* TForm1::*button)
{
    TForm1& form = mainWindow();
    form.raise();
    enter(form.*button);
    return form;
}

void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// A slider dragged from one end to the other and back, one step at a time.
int sweep(int step)
{
    const int phase = step % 508;
    return phase < 254 ? 2 + phase : 508 - phase;
}

void BM_VisibleFloor(benchmark::State& state)
{
    static FloorWidget* floor = [] {
        auto* w = new FloorWidget;
        w->show();
        showPixels();
        return w;
    }();
    floor->raise();
    showPixels();
    for (auto _ : state) {
        floor->update();
        showPixels();
    }
}
BENCHMARK(BM_VisibleFloor);

void BM_VisibleDiscDragStep(benchmark::State& state)
{
    TForm1& form = shownOn(&TForm1::SBAdditif);
    QWidget* panel = form.Disques->panel();
    // Out and back a pixel a step, the pointer always on the red disc.
    sendMouse(panel, QEvent::MouseButtonPress, {110, 110}, Qt::LeftButton);
    sendMouse(panel, QEvent::MouseMove, {110, 110}, Qt::LeftButton);
    showPixels();
    int step = 0;
    for (auto _ : state) {
        const int phase = step++ % 200;
        const int dx = phase < 100 ? phase : 200 - phase;
        sendMouse(panel, QEvent::MouseMove, {110 + dx, 110 + dx / 2}, Qt::LeftButton);
        showPixels();
    }
    // Back where it started, the button released.
    sendMouse(panel, QEvent::MouseMove, {110, 110}, Qt::LeftButton);
    sendMouse(panel, QEvent::MouseButtonRelease, {110, 110}, Qt::NoButton);
    showPixels();
}
BENCHMARK(BM_VisibleDiscDragStep);

void sweepSlider(benchmark::State& state, QScrollBar* slider)
{
    int step = 0;
    for (auto _ : state) {
        slider->setValue(sweep(step++));
        showPixels();
    }
}

// Two positions in turn, so that every move is a real change.
void alternateSlider(benchmark::State& state, QScrollBar* slider)
{
    int position = 100;
    for (auto _ : state) {
        position = position == 100 ? 200 : 100;
        slider->setValue(position);
        showPixels();
    }
}

// A slider of a screen, and how it is moved there.
struct SliderCase {
    QToolButton* TForm1::*screen;
    QScrollBar* (*slider)(TForm1&);
    void (*move)(benchmark::State&, QScrollBar*);
};

void BM_VisibleSliderChange(benchmark::State& state, SliderCase c)
{
    TForm1& form = shownOn(c.screen);
    c.move(state, c.slider(form));
}
BENCHMARK_CAPTURE(BM_VisibleSliderChange, Disc,
                  SliderCase{&TForm1::SBAdditif, [](TForm1& f) { return f.Disques->sliders().slider(kChannelRed); },
                             sweepSlider});
BENCHMARK_CAPTURE(BM_VisibleSliderChange, Phosphor,
                  SliderCase{&TForm1::SBLumino, [](TForm1& f) { return f.Lumino->sliders().slider(kChannelGreen); },
                             sweepSlider});
BENCHMARK_CAPTURE(BM_VisibleSliderChange, PlageAdd,
                  SliderCase{&TForm1::SBPlageAdd, [](TForm1& f) { return f.PlageAdd->sliders().slider(kChannelRed); },
                             alternateSlider});
BENCHMARK_CAPTURE(BM_VisibleSliderChange, PlageSous,
                  SliderCase{&TForm1::SBPlageSous, [](TForm1& f) { return f.PlageSous->sliders().slider(kChannelRed); },
                             alternateSlider});

// The pointer over the chart, a pixel further each step: the six gauges follow.
void BM_VisibleChartHover(benchmark::State& state)
{
    TForm1& form = shownOn(&TForm1::SBNuancier);
    QWidget* chart = form.findChild<QWidget*>("ImageNuancier");
    int step = 0;
    for (auto _ : state) {
        const int d = step++ % 64;
        sendMouse(chart, QEvent::MouseMove, {90 + d, 40 + d}, Qt::NoButton);
        showPixels();
    }
}
BENCHMARK(BM_VisibleChartHover);

// The largest region of the clown filled, each time in another mix.
void BM_VisiblePaintFill(benchmark::State& state)
{
    TForm1& form = shownOn(&TForm1::SBPeindre);
    TPeindreScreen& screen = *form.Peindre;
    const Point seed = bench::largestRegionSeed(screen.image()->picture());
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        screen.MiseAJourCurseursImageAPeindre(rgb(254, bench::mixGreen(step++), 1));
        showPixels();
        state.ResumeTiming();
        sendMouse(screen.image(), QEvent::MouseButtonPress, {seed.x, seed.y}, Qt::LeftButton);
        sendMouse(screen.image(), QEvent::MouseButtonRelease, {seed.x, seed.y}, Qt::NoButton);
        showPixels();
    }
}
BENCHMARK(BM_VisiblePaintFill);

// The first two pots picked in turn: the finger moves, the sliders follow.
void BM_VisiblePotPick(benchmark::State& state)
{
    TForm1& form = shownOn(&TForm1::SBPeindre);
    QWidget* picture = form.Peindre->image();
    int step = 0;
    for (auto _ : state) {
        const QPoint pot(35 * (1 + step++ % 2) + 12, 328);
        sendMouse(picture, QEvent::MouseButtonPress, pot, Qt::LeftButton);
        sendMouse(picture, QEvent::MouseButtonRelease, pot, Qt::NoButton);
        showPixels();
    }
}
BENCHMARK(BM_VisiblePotPick);

// The screens' buttons in toolbar order: the argument of the switch and of its parts.
constexpr int kScreens = 7;
QToolButton* screenButton(const TForm1& form, int index)
{
    QToolButton* const buttons[kScreens] = {form.SBAdditif,    form.SBPlageAdd, form.SBLumino, form.SBSoustractif,
                                            form.SBPlageSous, form.SBPeindre,  form.SBNuancier};
    return buttons[index];
}

// Each switch comes from the next screen, entered untimed.
void BM_VisibleScreenSwitch(benchmark::State& state)
{
    TForm1& form = mainWindow();
    form.raise();
    const int index = int(state.range(0));
    QToolButton* target = screenButton(form, index);
    QToolButton* from = screenButton(form, (index + 1) % kScreens);
    for (auto _ : state) {
        state.PauseTiming();
        enter(from);
        state.ResumeTiming();
        enter(target);
    }
}
BENCHMARK(BM_VisibleScreenSwitch)->DenseRange(0, kScreens - 1)->Unit(benchmark::kMillisecond);

// A part of a switch: the screen's side page repainted in the shown window.
void BM_VisibleSidePageRepaint(benchmark::State& state)
{
    TForm1& form = mainWindow();
    form.raise();
    enter(screenButton(form, int(state.range(0))));
    QWidget* side = form.NBSB->page(form.NBSB->activePage());
    for (auto _ : state) {
        side->repaint();
        roundTrip();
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
            {f->Disques->panel(), shown.Disques->panel()},   {f->PlageAdd->panel(), shown.PlageAdd->panel()},
            {f->Lumino->panel(), shown.Lumino->panel()},       {f->PlageSous->panel(), shown.PlageSous->panel()},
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
        [](TForm1& f) { f.Disques->panel()->Repaint(); }, [](TForm1& f) { f.PlageAdd->panel()->Repaint(); },
        [](TForm1& f) { f.Lumino->panel()->Repaint(); },   [](TForm1& f) { f.Disques->panel()->Repaint(); },
        [](TForm1& f) { f.PlageSous->panel()->Repaint(); }, [](TForm1&) {},
        [](TForm1& f) { f.Nuancier->InitNuancier(); },
    };
    const int index = int(state.range(0));
    hidden->Disques->panel()->SetColor(index == 3 ? clWhite : clBlack);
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
