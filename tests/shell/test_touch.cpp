// Fingers on a touch screen do what the mouse does, and two of them drag two
// discs at once. Each gesture is made twice on two main windows, by fingers
// on one and by the mouse on the other (one finger's path after the other),
// and the two windows must show the same pixels.
#include "components/Slider.h"
#include "shell/TForm1.h"

#include "platform/Application.h"
#include "screens/ChartScreen.h"
#include "screens/DiscScreen.h"
#include "screens/PaintScreen.h"
#include "tests/FakeServices.h"

#include <QPointingDevice>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using namespace prismela;
using namespace prismela::test;

namespace {

// One finger's way: it lands on `from`, goes `steps` steps of `by`, lifts.
struct FingerPath {
    QPoint from;
    QPoint by;
    int steps = 0;
    QPoint at(int step) const { return from + by * step; }
};
using Paths = QList<FingerPath>;

enum class Target { DiscPanel, RedSlider, PaintPicture, Chart };

QWidget* targetOf(TForm1& form, Target target)
{
    switch (target) {
    case Target::DiscPanel:
        return form.Discs->panel();
    case Target::RedSlider:
        return form.Discs->sliders().slider(kChannelRed);
    case Target::PaintPicture:
        return form.Painting->image();
    case Target::Chart:
        return form.findChild<QWidget*>("ImageNuancier");
    }
    return nullptr;
}

QToolButton* screenOf(TForm1& form, Target target, bool inks)
{
    switch (target) {
    case Target::PaintPicture:
        return form.SBPeindre;
    case Target::Chart:
        return form.SBNuancier;
    default:
        return inks ? form.SBSoustractif : form.SBAdditif;
    }
}

void mouse(QWidget* target, QEvent::Type type, QPoint at)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

}  // namespace

Q_DECLARE_METATYPE(FingerPath)
Q_DECLARE_METATYPE(Target)

class TestTouch : public QObject {
    Q_OBJECT
public:
    explicit TestTouch(FakeServices& fakes) : m_fakes(fakes) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void fingersDoAsTheMouse_data();
    void fingersDoAsTheMouse();
    void aCancelledTouchLetsTheDiscsGo();

private:
    std::unique_ptr<TForm1> shownForm(Target target, bool inks);
    void byFingers(QWidget* target, const Paths& paths);
    void byMouse(QWidget* target, const Paths& paths);

    FakeServices& m_fakes;
    // The touch screen, made by Qt's test library, ours to delete.
    std::unique_ptr<QPointingDevice> m_screen;
    QStringList& m_errors = m_fakes.errors.texts;
};

void TestTouch::initTestCase()
{
    m_screen.reset(QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen));
}

void TestTouch::cleanupTestCase()
{
    m_screen.reset();
}

void TestTouch::init()
{
    m_errors.clear();
}

void TestTouch::cleanup()
{
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
}

std::unique_ptr<TForm1> TestTouch::shownForm(Target target, bool inks)
{
    m_fakes.cursors = CursorTable();
    auto form = std::make_unique<TForm1>(m_fakes.services());
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    screenOf(*form, target, inks)->click();
    QCoreApplication::processEvents();
    return form;
}

// All the fingers land at once, move together a step at a time, and lift.
void TestTouch::byFingers(QWidget* target, const Paths& paths)
{
    int steps = 0;
    QTest::QTouchEventWidgetSequence landing = QTest::touchEvent(target, m_screen.get());
    for (int i = 0; i < paths.size(); ++i) {
        landing.press(i, paths[i].from, target);
        steps = std::max(steps, paths[i].steps);
    }
    landing.commit();
    for (int step = 1; step <= steps; ++step) {
        QTest::QTouchEventWidgetSequence moving = QTest::touchEvent(target, m_screen.get());
        for (int i = 0; i < paths.size(); ++i)
            moving.move(i, paths[i].at(std::min(step, paths[i].steps)), target);
        moving.commit();
    }
    QTest::QTouchEventWidgetSequence lifting = QTest::touchEvent(target, m_screen.get());
    for (int i = 0; i < paths.size(); ++i)
        lifting.release(i, paths[i].at(paths[i].steps), target);
    lifting.commit();
    QCoreApplication::processEvents();
}

// The same ways, one after the other.
void TestTouch::byMouse(QWidget* target, const Paths& paths)
{
    for (const FingerPath& path : paths) {
        // The pointer comes over the place before it presses there.
        mouse(target, QEvent::MouseMove, path.from);
        mouse(target, QEvent::MouseButtonPress, path.from);
        for (int step = 1; step <= path.steps; ++step)
            mouse(target, QEvent::MouseMove, path.at(step));
        mouse(target, QEvent::MouseButtonRelease, path.at(path.steps));
    }
    QCoreApplication::processEvents();
}

void TestTouch::fingersDoAsTheMouse_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<bool>("inks");
    QTest::addColumn<Paths>("fingers");
    QTest::addColumn<int>("followedByMouse");  // the first paths the mouse goes, the others it leaves
    QTest::addColumn<bool>("changes");         // whether the gesture changes the window at all

    // On the 480 x 385 panel the red disc starts top left, the green and
    // the blue ones bottom right, the blue one over the green one; the top
    // right corner is outside the three. Red and blue meet on their way.
    const FingerPath red{{150, 150}, {3, 2}, 12};
    const FingerPath blue{{400, 300}, {-12, -8}, 10};
    const FingerPath green{{200, 300}, {4, -1}, 9};
    const FingerPath outside{{450, 50}, {-3, 3}, 8};
    for (const bool inks : {false, true}) {
        const char* screen = inks ? "inks" : "lights";
        QTest::addRow("%s: a finger drags a disc", screen) << Target::DiscPanel << inks << Paths{red} << 1 << true;
        QTest::addRow("%s: two fingers drag two discs across each other", screen)
            << Target::DiscPanel << inks << Paths{red, blue} << 2 << true;
        QTest::addRow("%s: a third finger holds nothing", screen)
            << Target::DiscPanel << inks << Paths{red, blue, green} << 2 << true;
    }
    QTest::newRow("a finger outside the discs") << Target::DiscPanel << false << Paths{outside} << 1 << false;
    QTest::newRow("outside, then on a disc: only the disc moves")
        << Target::DiscPanel << false << Paths{outside, green} << 2 << true;
    // A second finger on the disc that the first one holds takes nothing.
    QTest::newRow("two fingers on the same disc")
        << Target::DiscPanel << false << Paths{red, FingerPath{{160, 160}, {-5, 0}, 6}} << 1 << true;
    QTest::newRow("a finger moves a slider's thumb")
        << Target::RedSlider << false << Paths{FingerPath{{}, {0, -6}, 10}} << 1 << true;
    QTest::newRow("a finger picks a pot") << Target::PaintPicture << false << Paths{FingerPath{{82, 328}, {}, 0}} << 1
                                          << true;
    QTest::newRow("a finger fills a region")
        << Target::PaintPicture << false << Paths{FingerPath{{240, 150}, {}, 0}} << 1 << true;
    QTest::newRow("a finger selects a chart cell")
        << Target::Chart << false << Paths{FingerPath{{100, 60}, {}, 0}} << 1 << true;
}

void TestTouch::fingersDoAsTheMouse()
{
    QFETCH(Target, target);
    QFETCH(bool, inks);
    QFETCH(Paths, fingers);
    QFETCH(int, followedByMouse);
    QFETCH(bool, changes);

    // One window at a time: a touch goes to the window on top.
    QImage before;
    QImage byTouch;
    {
        const std::unique_ptr<TForm1> touched = shownForm(target, inks);
        QVERIFY(touched);
        QWidget* touchedTarget = targetOf(*touched, target);
        // A path that starts nowhere starts on the slider's thumb.
        for (FingerPath& path : fingers)
            if (path.from.isNull() && target == Target::RedSlider)
                path.from = thumbRect(static_cast<QScrollBar*>(touchedTarget)).center();
        before = touched->grab().toImage();
        byFingers(touchedTarget, fingers);
        byTouch = touched->grab().toImage();
    }
    const std::unique_ptr<TForm1> clicked = shownForm(target, inks);
    QVERIFY(clicked);
    byMouse(targetOf(*clicked, target), fingers.mid(0, followedByMouse));

    QCOMPARE(byTouch != before, changes);
    QCOMPARE(byTouch, clicked->grab().toImage());
}

// The window system takes the touch back in the middle of a drag: the discs
// stay where they were taken to, and the next finger starts afresh.
void TestTouch::aCancelledTouchLetsTheDiscsGo()
{
    const std::unique_ptr<TForm1> form = shownForm(Target::DiscPanel, false);
    QVERIFY(form);
    TMyPanel* panel = form->Discs->panel();
    QTest::touchEvent(panel, m_screen.get()).press(0, {150, 150}, panel).press(1, {400, 300}, panel);
    QTest::touchEvent(panel, m_screen.get()).move(0, {160, 150}, panel).move(1, {390, 300}, panel);
    QTouchEvent cancel(QEvent::TouchCancel, m_screen.get());
    QCoreApplication::sendEvent(panel, &cancel);
    const Point red = form->Discs->state().CentreRouge;
    QCOMPARE(red, (Point{120, 110}));
    // New fingers 0 and 1: no drag goes on from before.
    QTest::touchEvent(panel, m_screen.get()).press(0, {450, 50}, panel);
    QTest::touchEvent(panel, m_screen.get()).move(0, {420, 80}, panel);
    QTest::touchEvent(panel, m_screen.get()).release(0, {420, 80}, panel);
    QCOMPARE(form->Discs->state().CentreRouge, red);
}

int main(int argc, char** argv)
{
    FakeServices fakes;
    Application app(argc, argv, fakes.errors);
    TestTouch test(fakes);
    return QTest::qExec(&test, argc, argv);
}

#include "test_touch.moc"
