// The main window on an X server, read back from the server's pixels: every
// value display on every screen (each label and gauge against the expected
// text drawn in the same face), the pixel tag over known pixels of the
// beach and of the other drawings (at the pointer with Shift, at the
// keyboard's cursor and under a finger held still), a small photo split
// into its layers on the beach screens, and Ctrl+R putting each screen back
// as it started.
#include "components/ImageControl.h"
#include "components/PixelTag.h"
#include "components/SliderBlock.h"
#include "components/TGauge.h"
#include "components/ValueDisplayChoice.h"
#include "core/ColourRules.h"
#include "platform/Application.h"
#include "platform/QtSurface.h"
#include "screens/AdditiveBeachScreen.h"
#include "screens/ChartScreen.h"
#include "screens/DiscScreen.h"
#include "screens/PaintScreen.h"
#include "screens/PhosphorScreen.h"
#include "screens/SubtractiveBeachScreen.h"
#include "shell/StartUp.h"
#include "shell/TForm1.h"
#include "tests/FakeServices.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QPointingDevice>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>

using namespace prismela;
using namespace prismela::test;

namespace {

const QStringList kDisplayNames = {QStringLiteral("percent"), QStringLiteral("byte"), QStringLiteral("hex")};

// The test's own writing of a value, from the rules the labels follow.
QString written(ValueDisplay display, int position, int percent)
{
    switch (display) {
    case ValueDisplay::Percent:
        return QString::number(percent) + QLatin1Char('%');
    case ValueDisplay::Byte:
        return QString::number(position);
    case ValueDisplay::Hex:
        break;
    }
    return QStringLiteral("%1").arg(position, 2, 16, QLatin1Char('0')).toUpper();
}

// The fixture photo, 4 x 2: pure lights, a mix, white, black, greys.
const TColor kPhoto[2][4] = {
    {rgb(255, 0, 0), rgb(200, 100, 50), rgb(255, 255, 255), rgb(0, 0, 0)},
    {rgb(0, 255, 128), rgb(0, 0, 255), rgb(128, 128, 128), rgb(255, 255, 0)},
};

// What a channel of the fixture leaves under full ink on screen 5, whose
// sliders stop at 254: each ink is dosed 254 / 255, rounded.
int underInk(int channel)
{
    static const std::map<int, int> kLeft = {{0, 1}, {50, 51}, {100, 101}, {128, 128}, {200, 200}, {255, 255}};
    return kLeft.at(channel);
}

}  // namespace

class TestLessonX11 : public QObject {
    Q_OBJECT
public:
    explicit TestLessonX11(FakeServices& fakes) : m_fakes(fakes) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyValueFitsItsLabel();
    void eachDisplayOnEachScreen_data();
    void eachDisplayOnEachScreen();
    void pixelTagOverTheDrawings_data();
    void pixelTagOverTheDrawings();
    void pixelTagAtTheKeyboardCursor_data();
    void pixelTagAtTheKeyboardCursor();
    void pixelTagReadsTheRepaintedPixel();
    void pixelTagUnderAHeldFinger_data();
    void pixelTagUnderAHeldFinger();
    void photoSplitIntoLayers_data();
    void photoSplitIntoLayers();
    void startAgainShowsTheFreshScreen_data();
    void startAgainShowsTheFreshScreen();
    void startAgainOnThePaintScreenIsOneStep();
    void ctrlOAsksForTheScreensPictures_data();
    void ctrlOAsksForTheScreensPictures();

private:
    // What the X server shows of the window, once every repaint is through.
    QImage shown();
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier);
    void showScreen(int code) { key(Qt::Key(Qt::Key_0 + code)); }
    const SliderBlock* slidersOf(int code) const;
    QWidget* drawingOf(int code) const;
    // The rectangle of a widget in the window's pixels.
    QRect inWindow(const QWidget* widget) const;
    // The screen in the display of `presses` Ctrl+D, its green slider at
    // `green`, and the drawing's tag.
    PixelTag* tagOnScreen(int code, int presses, int green);

    // The tag as it shows beside a pixel, and what was printed under it.
    struct TagSeen {
        QRect where;  // in the window
        QImage shown;
        QImage printed;
    };
    // The tag shows `text` beside `at`, a point of its drawing, whole on its
    // page and on the screen, and not in the screen's capture.
    TagSeen tagShows(const PixelTag* tag, QPoint at, const QString& text);
    // The tag has gone, and the drawing shows again what it prints.
    void tagGone(const PixelTag* tag, const TagSeen& seen);

    FakeServices& m_fakes;
    std::unique_ptr<TForm1> m_form;
    // The touch screen, made by Qt's test library, ours to delete.
    std::unique_ptr<QPointingDevice> m_touchScreen;
};

void TestLessonX11::initTestCase()
{
    prepareApplication(*qApp);
    // A caret that blinks would make two grabs of the same screen differ.
    QApplication::setCursorFlashTime(0);
    m_touchScreen.reset(QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen));
}

void TestLessonX11::init()
{
    ValueDisplayChoice::instance().set(ValueDisplay::Percent);
    m_form = std::make_unique<TForm1>(m_fakes.services());
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestLessonX11::cleanup()
{
    m_form.reset();
    QVERIFY2(m_fakes.errors.texts.isEmpty(), qPrintable(m_fakes.errors.texts.join('\n')));
    m_fakes.messages.texts.clear();
}

QImage TestLessonX11::shown()
{
    // Settled once two grabs some events apart agree: a slow build may take
    // a while to repaint.
    const auto grab = [this] {
        for (int pass = 0; pass < 5; ++pass) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
        return m_form->screen()->grabWindow(m_form->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    QImage last = grab();
    for (int tries = 0; tries < 20; ++tries) {
        QImage next = grab();
        if (next == last)
            break;
        last = std::move(next);
    }
    return last;
}

void TestLessonX11::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_form.get(), key, modifiers);
}

const SliderBlock* TestLessonX11::slidersOf(int code) const
{
    switch (code) {
    case ecAdditif:
    case ecSoustractif:
        return &m_form->Discs->sliders();
    case ecPlageAdd:
        return &m_form->AdditiveBeach->sliders();
    case ecLumino:
        return &m_form->Phosphors->sliders();
    case ecPlageSous:
        return &m_form->SubtractiveBeach->sliders();
    case ecPeindre:
        return &m_form->Painting->sliders();
    default:
        return nullptr;
    }
}

QWidget* TestLessonX11::drawingOf(int code) const
{
    switch (code) {
    case ecAdditif:
    case ecSoustractif:
        return m_form->Discs->panel();
    case ecPlageAdd:
        return m_form->AdditiveBeach->panel();
    case ecLumino:
        return m_form->Phosphors->panel();
    case ecPlageSous:
        return m_form->SubtractiveBeach->panel();
    default:
        return m_form->Painting->image();
    }
}

QRect TestLessonX11::inWindow(const QWidget* widget) const
{
    return QRect(widget->mapTo(m_form.get(), QPoint(0, 0)), widget->size());
}

// "255" and "FF" fit where "100%" does, in the labels' face, and the
// gauges' widest texts in theirs.
void TestLessonX11::everyValueFitsItsLabel()
{
    const QLabel* label = m_form->Discs->sliders().label(0);
    const QFontMetrics labelFace = label->fontMetrics();
    TGauge gauge;
    const QFontMetrics gaugeFace = gauge.fontMetrics();
    for (int display = 0; display < 3; ++display)
        for (int p = 0; p <= 255; ++p) {
            const QString text = written(ValueDisplay(display), p, percentOf(p));
            QVERIFY2(labelFace.horizontalAdvance(text) <= label->width(), qPrintable(text));
            QVERIFY2(gaugeFace.horizontalAdvance(text) <= 105 - 2, qPrintable(text));
        }
}

void TestLessonX11::eachDisplayOnEachScreen_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("code");
    for (int presses = 0; presses < 3; ++presses)
        for (int code = ecAdditif; code <= ecNuancier; ++code)
            QTest::addRow("%s, screen %d", qPrintable(kDisplayNames[presses]), code) << presses << code;
}

void TestLessonX11::eachDisplayOnEachScreen()
{
    QFETCH(int, presses);
    QFETCH(int, code);
    showScreen(code);
    QCOMPARE(m_form->EcranCourant, code);
    // Ctrl+D from any screen, the display kept across the screens.
    for (int i = 0; i < presses; ++i)
        key(Qt::Key_D);
    showScreen(code == ecAdditif ? ecNuancier : ecAdditif);
    showScreen(code);
    const auto display = ValueDisplay(presses);
    QCOMPARE(shownValues(), display);

    std::vector<std::pair<QWidget*, QImage>> expected;
    if (const SliderBlock* block = slidersOf(code)) {
        const std::array<int, 3> positions = {200, 128, 1};
        for (int ch = 0; ch < 3; ++ch)
            block->slider(ch)->setValue(positions[std::size_t(ch)]);
        for (int ch = 0; ch < 3; ++ch) {
            const int p = block->position(ch);
            const bool phosphor = code == ecLumino && ch != kChannelGreen;
            const QString text = written(display, p, phosphor ? phosphorPercentOf(p) : percentOf(p));
            QLabel* label = block->label(ch);
            QCOMPARE(label->text(), text);
            // Read as shown.
            QCOMPARE(QAccessible::queryAccessibleInterface(block->slider(ch))->text(QAccessible::Value), text);
            QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= label->width(), qPrintable(text));
            std::unique_ptr<QLabel> drawn(makePercentLabel(nullptr, QStringLiteral("drawn"), label->rect()));
            drawn->setText(text);
            expected.emplace_back(label, drawn->grab().toImage());
        }
    } else {
        // The chart: a cell's colour under the pointer fills the six gauges.
        auto* chart = m_form->findChild<ImageControl*>(QStringLiteral("ImageNuancier"));
        const QPoint cell(150, 150);
        // The X server's own pointer there too: its later moves, or its leave
        // from where an earlier case put it, must not take the cell away.
        QCursor::setPos(chart->mapToGlobal(cell));
        QTRY_COMPARE(chart->mapFromGlobal(QCursor::pos()), cell);
        // From elsewhere: a move to where the pointer already is tells nothing.
        QTest::mouseMove(chart, cell + QPoint(1, 1));
        QTest::mouseMove(chart, cell);
        const TColor c = chart->picture().pixel(cell.x(), cell.y());
        const std::map<QString, int> amounts = {
            {"GRed", redOf(c)},      {"GGreen", greenOf(c)},
            {"GBlue", blueOf(c)},    {"GCyan", inkFromLight(redOf(c))},
            {"GMagenta", inkFromLight(greenOf(c))}, {"GYellow", inkFromLight(blueOf(c))},
        };
        for (const auto& [name, amount] : amounts) {
            auto* gauge = m_form->findChild<TGauge*>(name);
            // The X server's events may still be on their way on a loaded machine.
            QTRY_COMPARE_WITH_TIMEOUT(gauge->Progress(), amount, 10000);
            const QString text = written(display, amount, 100 * amount / 255);
            QCOMPARE(gauge->text(), text);
            QCOMPARE(QAccessible::queryAccessibleInterface(gauge)->text(QAccessible::Value), text);
            TGauge drawn;
            drawn.resize(gauge->size());
            drawn.SetForeColor(gauge->ForeColor());
            drawn.SetProgress(amount);
            expected.emplace_back(gauge, drawn.grab().toImage());
        }
    }
    const QImage window = shown();
    for (const auto& [widget, drawing] : expected)
        QCOMPARE(window.copy(inWindow(widget)), drawing.convertToFormat(QImage::Format_RGB32));
}

void TestLessonX11::pixelTagOverTheDrawings_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("code");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("green");
    QTest::addColumn<QString>("text");
    // Areas of the beach from the screens' region tables.
    QTest::newRow("percent, green layer") << 0 << int(ecPlageAdd) << QPoint(45, 70) << 255 << "R 0% V 100% B 0% - vert";
    QTest::newRow("byte, green layer dimmed") << 1 << int(ecPlageAdd) << QPoint(45, 70) << 128 << "R 0 V 128 B 0 - kaki";
    QTest::newRow("hex, the cloud") << 2 << int(ecPlageAdd) << QPoint(385, 210) << 128 << "R FF V 80 B FF - rose";
    QTest::newRow("byte, red sail, inks") << 1 << int(ecPlageSous) << QPoint(259, 265) << 254
                                          << "R 255 V 1 B 1 C 0 M 254 J 254 - rouge";
    // The red disc's centre on white, the phosphors' middle band, pot 1.
    QTest::newRow("byte, red disc as ink") << 1 << int(ecSoustractif) << QPoint(110, 110) << 255
                                           << "R 0 V 255 B 255 C 255 M 0 J 0 - cyan";
    QTest::newRow("hex, phosphors' band") << 2 << int(ecLumino) << QPoint(240, 190) << 0 << "R FF V 01 B FF - magenta";
    QTest::newRow("byte, pot 1") << 1 << int(ecPeindre) << QPoint(45, 325) << 254 << "R 254 V 254 B 1 - jaune";
}

PixelTag* TestLessonX11::tagOnScreen(int code, int presses, int green)
{
    showScreen(code);
    for (int i = 0; i < presses; ++i)
        key(Qt::Key_D);
    slidersOf(code)->slider(kChannelGreen)->setValue(green);
    QWidget* drawing = drawingOf(code);
    // As a repaint draws it: the tag's going uncovers the panel, which
    // repaints from its state, and the phosphors moved one colour at a time
    // overlap otherwise.
    if (auto* panel = qobject_cast<TMyPanel*>(drawing))
        panel->Invalidate();
    return PixelTag::of(drawing);
}

TestLessonX11::TagSeen TestLessonX11::tagShows(const PixelTag* tag, QPoint at, const QString& text)
{
    // Once the drawing has repainted: a panel may redraw all of itself then.
    const QImage window = shown();
    [&] {
        QVERIFY(tag->isVisible());
        QCOMPARE(tag->text(), text);
        // Beside the pixel, whole, inside the drawing page.
        const QPoint pixel = tag->drawing()->mapTo(tag->parentWidget(), at);
        QVERIFY(tag->geometry().top() > pixel.y());
        QVERIFY(tag->parentWidget()->rect().contains(tag->geometry()));
    }();
    const QRect underTag(tag->drawing()->mapFrom(tag->parentWidget(), tag->pos()), tag->size());
    return {inWindow(tag), window.copy(inWindow(tag)),
            QImage(m_form->currentScreen().capture().surface).copy(underTag).convertToFormat(QImage::Format_RGB32)};
}

void TestLessonX11::tagGone(const PixelTag* tag, const TagSeen& seen)
{
    QVERIFY(!tag->isVisible());
    const QImage after = shown().copy(seen.where);
    // It was on the screen, and never in what is printed, copied or saved.
    QVERIFY(seen.shown != after);
    QCOMPARE(seen.printed, after);
}

void TestLessonX11::pixelTagOverTheDrawings()
{
    QFETCH(int, presses);
    QFETCH(int, code);
    QFETCH(QPoint, at);
    QFETCH(int, green);
    QFETCH(QString, text);
    PixelTag* tag = tagOnScreen(code, presses, green);
    QVERIFY(tag);
    QWidget* drawing = tag->drawing();
    const QImage before = shown();

    QCursor::setPos(drawing->mapToGlobal(at));
    QTRY_COMPARE(drawing->mapFromGlobal(QCursor::pos()), at);
    // The pointer's own move, without Shift, reaches the drawing first.
    shown();
    QTest::keyPress(m_form.get(), Qt::Key_Shift, Qt::ShiftModifier);
    const TagSeen seen = tagShows(tag, at, text);
    if (QTest::currentTestFailed())
        return;

    QTest::keyRelease(m_form.get(), Qt::Key_Shift, Qt::NoModifier);
    tagGone(tag, seen);
    QCOMPARE(shown(), before);
}

void TestLessonX11::pixelTagAtTheKeyboardCursor_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("keys");  // letters, and h, j, k, l for the arrows, upper case with Shift
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("text");
    // The discs start with the red one chosen, its centre at 110, 110.
    QTest::newRow("byte, red disc chosen") << 1 << int(ecAdditif) << "" << QPoint(110, 110) << "R 255 V 0 B 0 - rouge";
    QTest::newRow("percent, red disc moved")
        << 0 << int(ecAdditif) << "LLj" << QPoint(130, 111) << "R 100% V 0% B 0% - rouge";
    QTest::newRow("byte, cyan disc as ink, moved")
        << 1 << int(ecSoustractif) << "cHk" << QPoint(100, 109) << "R 0 V 255 B 255 C 255 M 0 J 0 - cyan";
    // The cross starts in the middle of the drawing's frame, 240, 144; pot 1 lies at 45, 325.
    QTest::newRow("byte, cross on pot 1")
        << 1 << int(ecPeindre) << "HHHHHHHHHHHHHHHHHHHhhhhhJJJJJJJJJJJJJJJJJJj" << QPoint(45, 325)
        << "R 254 V 254 B 1 - jaune";
}

void TestLessonX11::pixelTagAtTheKeyboardCursor()
{
    QFETCH(int, presses);
    QFETCH(int, code);
    QFETCH(QString, keys);
    QFETCH(QPoint, at);
    QFETCH(QString, text);
    PixelTag* tag = tagOnScreen(code, presses, 255);
    QVERIFY(tag);
    QWidget* drawing = tag->drawing();
    // Reached by the keyboard: its marks and the tag show at once.
    drawing->setFocus(Qt::TabFocusReason);
    QTest::keyClick(drawing, Qt::Key_Down);
    QTest::keyClick(drawing, Qt::Key_Up);
    static const std::map<QChar, Qt::Key> kArrows = {
        {'h', Qt::Key_Left}, {'j', Qt::Key_Down}, {'k', Qt::Key_Up}, {'l', Qt::Key_Right}};
    for (const QChar letter : keys) {
        const auto arrow = kArrows.find(letter.toLower());
        if (arrow == kArrows.end())
            QTest::keyClick(drawing, letter.toLatin1());
        else
            QTest::keyClick(drawing, arrow->second, letter.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
    }
    const TagSeen seen = tagShows(tag, at, text);
    if (QTest::currentTestFailed())
        return;

    // The focus goes to a slider: the tag with it.
    slidersOf(code)->slider(kChannelRed)->setFocus(Qt::TabFocusReason);
    tagGone(tag, seen);
}

// The disc under the keyboard's cursor changes colour by its slider, the
// focus staying on the panel: the tag reads the pixel as the panel repaints it.
void TestLessonX11::pixelTagReadsTheRepaintedPixel()
{
    PixelTag* tag = tagOnScreen(ecAdditif, 1, 255);
    QVERIFY(tag);
    tag->drawing()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tag->drawing(), Qt::Key_R);
    QTRY_COMPARE(tag->text(), QStringLiteral("R 255 V 0 B 0 - rouge"));
    slidersOf(ecAdditif)->slider(kChannelRed)->setValue(100);
    QTRY_VERIFY2(tag->text().startsWith(QStringLiteral("R 100 V 0 B 0 - ")), qPrintable(tag->text()));
}

void TestLessonX11::pixelTagUnderAHeldFinger_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QPoint>("drift");  // how far the finger goes before the half second
    QTest::addColumn<QString>("text");  // empty for no tag at all
    QTest::newRow("beach, held still") << int(ecPlageAdd) << QPoint(45, 70) << QPoint() << "R 0% V 100% B 0% - vert";
    QTest::newRow("beach, held with a tremble")
        << int(ecPlageAdd) << QPoint(45, 70) << QPoint(2, -1) << "R 0% V 100% B 0% - vert";
    QTest::newRow("beach, a drag") << int(ecPlageAdd) << QPoint(45, 70) << QPoint(20, 0) << "";
    // The disc panel takes the touches itself, for the drags of two fingers.
    QTest::newRow("inks, held on the cyan disc")
        << int(ecSoustractif) << QPoint(110, 110) << QPoint() << "R 0% V 100% B 100% C 100% M 0% J 0% - cyan";
    QTest::newRow("inks, the cyan disc dragged") << int(ecSoustractif) << QPoint(110, 110) << QPoint(0, 15) << "";
    QTest::newRow("paint, held on pot 1")
        << int(ecPeindre) << QPoint(45, 325) << QPoint() << "R 100% V 100% B 0% - jaune";
}

void TestLessonX11::pixelTagUnderAHeldFinger()
{
    QFETCH(int, code);
    QFETCH(QPoint, at);
    QFETCH(QPoint, drift);
    QFETCH(QString, text);
    PixelTag* tag = tagOnScreen(code, 0, 255);
    QVERIFY(tag);
    QWidget* drawing = tag->drawing();
    shown();
    QTest::touchEvent(drawing, m_touchScreen.get()).press(0, at, drawing);
    if (!drift.isNull())
        QTest::touchEvent(drawing, m_touchScreen.get()).move(0, at + drift, drawing);
    if (text.isEmpty()) {
        // Well past the half second, and still nothing.
        QTest::qWait(1000);
        const bool tagged = tag->isVisible();
        QTest::touchEvent(drawing, m_touchScreen.get()).release(0, at + drift, drawing);
        QVERIFY(!tagged);
        return;
    }
    QTRY_VERIFY(tag->isVisible());
    const TagSeen seen = tagShows(tag, at + drift, text);
    if (QTest::currentTestFailed())
        return;
    // Held, the finger takes the tag with it (and the disc it holds).
    const QPoint further = at + drift + QPoint(3, 4);
    QTest::touchEvent(drawing, m_touchScreen.get()).move(0, further, drawing);
    const TagSeen moved = tagShows(tag, further, text);
    QCOMPARE(moved.where.topLeft(), seen.where.topLeft() + QPoint(3, 4));

    QTest::touchEvent(drawing, m_touchScreen.get()).release(0, further, drawing);
    tagGone(tag, moved);
}

void TestLessonX11::photoSplitIntoLayers_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("lights") << int(ecPlageAdd);
    QTest::newRow("inks") << int(ecPlageSous);
}

void TestLessonX11::photoSplitIntoLayers()
{
    QFETCH(int, code);
    QTemporaryDir folder;
    QImage photo(4, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            photo.setPixel(x, y, qColorOf(kPhoto[y][x]).rgb());
    const QString path = folder.filePath(QStringLiteral("photo.png"));
    QVERIFY(photo.save(path));
    m_fakes.files.openAnswer = [&](const QString&, const QString&) { return path; };

    showScreen(code);
    const QImage beach = shown();
    key(Qt::Key_O);
    m_fakes.files.openAnswer = {};
    const QImage window = shown();
    BeachScreen& screen = code == ecPlageAdd ? static_cast<BeachScreen&>(*m_form->AdditiveBeach) : *m_form->SubtractiveBeach;
    QVERIFY(screen.showsPhoto());
    const QPoint panel = inWindow(screen.panel()).topLeft();

    // Each pane, in the frame, shows the photo as 59-pixel blocks, 118 rows
    // high, centred on the paper; what each block shows of its pixel:
    using Layer = TColor (*)(TColor);
    struct Pane {
        QRect box;
        Layer layer;
    };
    const bool lights = code == ecPlageAdd;
    const TColor paper = lights ? clBlack : clWhite;
    const std::array<Pane, 4> panes =
        lights ? std::array<Pane, 4>{{
                     {QRect(2, 3, 236, 180), [](TColor c) { return rgb(0, greenOf(c), 0); }},
                     {QRect(241, 3, 236, 180), [](TColor c) { return rgb(0, 0, blueOf(c)); }},
                     {QRect(2, 186, 236, 178), [](TColor c) { return rgb(redOf(c), 0, 0); }},
                     {QRect(241, 186, 236, 178), [](TColor c) { return c; }},
                 }}
               : std::array<Pane, 4>{{
                     {QRect(2, 3, 236, 178), [](TColor c) { return rgb(255, underInk(greenOf(c)), 255); }},
                     {QRect(241, 3, 236, 178), [](TColor c) { return rgb(255, 255, underInk(blueOf(c))); }},
                     {QRect(2, 184, 236, 178), [](TColor c) { return rgb(underInk(redOf(c)), 255, 255); }},
                     {QRect(241, 184, 236, 178), [](TColor c) {
                          return rgb(underInk(redOf(c)), underInk(greenOf(c)), underInk(blueOf(c)));
                      }},
                 }};
    for (const Pane& pane : panes) {
        const int photoTop = pane.box.top() + (pane.box.height() - 118) / 2;
        for (int y = pane.box.top(); y <= pane.box.bottom(); ++y)
            for (int x = pane.box.left(); x <= pane.box.right(); ++x) {
                const int row = y - photoTop;
                const TColor expected = row >= 0 && row < 118 ? pane.layer(kPhoto[row / 59][(x - pane.box.left()) / 59])
                                                              : paper;
                const TColor seen = colourOf(QColor(window.pixel(panel + QPoint(x, y))));
                if (seen != expected)
                    QFAIL(qPrintable(QStringLiteral("at %1, %2: %3, not %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(seen, 6, 16)
                                         .arg(expected, 6, 16)));
            }
    }
    // The frame around the panes stays the beach's.
    QCOMPARE(window.copy(QRect(panel, QSize(480, 3))), beach.copy(QRect(panel, QSize(480, 3))));
    // The print and the copy take the photo as shown.
    QCOMPARE(QImage(screen.capture().surface).convertToFormat(QImage::Format_RGB32),
             window.copy(inWindow(screen.panel())));
    // Ctrl+R brings the beach back.
    key(Qt::Key_R);
    QVERIFY(!screen.showsPhoto());
    QCOMPARE(shown(), beach);
}

void TestLessonX11::startAgainShowsTheFreshScreen_data()
{
    QTest::addColumn<int>("code");
    for (int code : {ecAdditif, ecPlageAdd, ecLumino, ecSoustractif, ecPlageSous, ecNuancier})
        QTest::addRow("screen %d", code) << code;
}

void TestLessonX11::startAgainShowsTheFreshScreen()
{
    QFETCH(int, code);
    showScreen(code);
    const QImage fresh = shown();
    if (const SliderBlock* block = slidersOf(code)) {
        block->coupling()->setChecked(true);
        block->slider(kChannelGreen)->setValue(60);
        if (code == ecAdditif || code == ecSoustractif) {
            // A disc dragged away.
            TMyPanel* panel = m_form->Discs->panel();
            QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(110, 110));
            QTest::mouseMove(panel, QPoint(150, 60));
            QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(150, 60));
        }
    } else {
        auto* chart = m_form->findChild<ImageControl*>(QStringLiteral("ImageNuancier"));
        m_form->findChild<QScrollBar*>(QStringLiteral("SbGamma"))->setValue(120);
        QTest::mouseMove(chart, QPoint(200, 200));
        QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(200, 200));
    }
    QVERIFY(shown() != fresh);
    key(Qt::Key_R);
    QCOMPARE(shown(), fresh);
}

void TestLessonX11::startAgainOnThePaintScreenIsOneStep()
{
    showScreen(ecPeindre);
    const QImage fresh = shown();
    QWidget* focused = QApplication::focusWidget();
    ImageControl* picture = m_form->Painting->image();
    // Pot 3 chosen and mixed anew, a region filled with it.
    const Point pot = PaintScreen::potSeed(3);
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(pot.x, pot.y));
    m_form->Painting->sliders().slider(kChannelRed)->setValue(200);
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(240, 100));
    const QImage coloured = shown();
    QVERIFY(coloured != fresh);
    const std::size_t steps = m_form->Painting->undoableSteps();

    key(Qt::Key_R);
    // The click gave the picture the focus; the slider had it at the start.
    focused->setFocus();
    QCOMPARE(shown(), fresh);
    QCOMPARE(m_form->Painting->undoableSteps(), steps + 1);
    key(Qt::Key_Z);
    picture->setFocus();
    QCOMPARE(shown(), coloured);
}

void TestLessonX11::ctrlOAsksForTheScreensPictures_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("filter");
    QTest::newRow("lights") << int(ecPlageAdd) << "Photos (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)";
    QTest::newRow("inks") << int(ecPlageSous) << "Photos (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)";
    // What "Chager une image" asks for.
    QTest::newRow("paint") << int(ecPeindre) << "Images bitmap (*.bmp);;Images (*.bmp *.png)";
    QTest::newRow("none on the discs") << int(ecAdditif) << "";
}

void TestLessonX11::ctrlOAsksForTheScreensPictures()
{
    QFETCH(int, code);
    QFETCH(QString, filter);
    showScreen(code);
    QString asked;
    m_fakes.files.openAnswer = [&](const QString&, const QString& offered) {
        asked = offered;
        return QString();
    };
    key(Qt::Key_O);
    m_fakes.files.openAnswer = {};
    QCOMPARE(asked, filter);
}

int main(int argc, char** argv)
{
    FakeServices fakes;
    Application app(argc, argv, fakes.errors);
    TestLessonX11 test(fakes);
    return QTest::qExec(&test, argc, argv);
}

#include "test_lesson_x11.moc"
