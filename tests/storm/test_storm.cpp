// A storm of pupil's actions over the real main window: clicks, drags, hovers,
// wheel turns, keys, slider moves, screen switches, about-box round trips, copies,
// prints, picture loads and saves, every dialog answered through its seam. Seeded
// and replayable: PRISMELA_STORM_SEED and PRISMELA_STORM_ACTIONS choose the
// storm, PRISMELA_STORM_TRACE=1 prints each action.
#include "components/RadioGroup.h"
#include "core/Bmp.h"
#include "output/CaptureOutput.h"
#include "output/TFrmImprime.h"
#include "output/TFrmPatience.h"
#include "platform/Application.h"
#include "screens/AdditiveBeachScreen.h"
#include "screens/DiscScreen.h"
#include "screens/PaintScreen.h"
#include "screens/SubtractiveBeachScreen.h"
#include "shell/TForm1.h"
#include "shell/TFrmSplash.h"
#include "tests/FakeServices.h"
#include "tests/storm/Watchdog.h"

#include <QAbstractSlider>
#include <QBuffer>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <random>

using namespace prismela;
using namespace prismela::test;

namespace {

constexpr std::uint32_t kDefaultSeed = 20261222;
constexpr long kDefaultActions = 2000;
// How often, in actions, the shown screens are checked during the storm.
constexpr long kCheckEvery = 25;

long fromEnvironment(const char* name, long fallback)
{
    bool ok = false;
    const long value = qEnvironmentVariable(name).toLong(&ok);
    return ok ? value : fallback;
}

QByteArray bytesOf(const std::vector<std::uint8_t>& v)
{
    return QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size()));
}

// A drawing with a few closed regions, as a pupil's file would hold.
Picture ringsDrawing()
{
    Picture p(300, 200, clWhite);
    Canvas c(p);
    c.brush.setStyle(BrushStyle::Clear);
    c.Ellipse(20, 20, 180, 180);
    c.Rectangle(120, 60, 280, 150);
    return p;
}

// The same picture as a PNG file.
QByteArray asPng(const QByteArray& bitmap)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !QImage::fromData(bitmap, "BMP").save(&buffer, "PNG"))
        qFatal("cannot make a PNG file");
    return png;
}

// The files the open dialog answers with: what a pupil may choose, the bad
// ones marked as such.
struct Choice {
    QString path;  // empty: the pupil cancels
    bool refused;
};

// The window's keys, each answered as its button's press is; never the
// quitting key. Named for the watchdog and the trace.
struct Shortcut {
    QKeyCombination keys;
    const char* name;
    int screen = 0;  // the screen a screen key enters
};
constexpr std::array<Shortcut, 14> kShortcuts = {{
    {Qt::CTRL | Qt::Key_1, "Ctrl+1", ecAdditif},
    {Qt::CTRL | Qt::Key_2, "Ctrl+2", ecPlageAdd},
    {Qt::CTRL | Qt::Key_3, "Ctrl+3", ecLumino},
    {Qt::CTRL | Qt::Key_4, "Ctrl+4", ecSoustractif},
    {Qt::CTRL | Qt::Key_5, "Ctrl+5", ecPlageSous},
    {Qt::CTRL | Qt::Key_6, "Ctrl+6", ecPeindre},
    {Qt::CTRL | Qt::Key_7, "Ctrl+7", ecNuancier},
    {Qt::CTRL | Qt::Key_P, "Ctrl+P (print)"},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_C, "Ctrl+Shift+C (copy)"},
    {Qt::Key_F1, "F1 (about box)"},
    // The paint screen's own, doing nothing elsewhere.
    {Qt::CTRL | Qt::Key_Z, "Ctrl+Z (undo)"},
    {Qt::CTRL | Qt::Key_Y, "Ctrl+Y (redo)"},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, "Ctrl+Shift+Z (redo)"},
    {Qt::CTRL | Qt::Key_S, "Ctrl+S (save)"},
}};

}  // namespace

class TestStorm : public QObject {
    Q_OBJECT

public:
    explicit TestStorm(FakeServices& services) : fakes(services) {}

private:
    FakeServices& fakes;
    std::uint32_t seed = kDefaultSeed;
    long actions = kDefaultActions;
    bool trace = false;
    std::mt19937 random;
    std::unique_ptr<Watchdog> watchdog;
    long action = -1;
    bool refusalExpected = false;
    QStringList faults;

    QTemporaryDir dir;
    QList<Choice> choices;
    std::unique_ptr<TForm1> form;
    QTimer modalAnswerer;

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    bool chance(int percent) { return pick(100) < percent; }

    void fault(const QString& what)
    {
        faults << QStringLiteral("storm seed %1, action %2: %3").arg(seed).arg(action).arg(what);
    }

    // An error box is a fault unless the action chose a file that is refused.
    void checkErrorBoxes()
    {
        if (!refusalExpected)
            for (const QString& text : fakes.errors.texts)
                fault(QStringLiteral("unexpected error box: ") + text);
        fakes.errors.texts.clear();
    }

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    QPoint anywhere() { return {pick(form->width()), pick(form->height())}; }
    // A step of a drag, kept inside the window as the pointer is.
    QPoint stepFrom(QPoint at)
    {
        return {std::clamp(at.x() + pick(81) - 40, 0, form->width() - 1),
                std::clamp(at.y() + pick(81) - 40, 0, form->height() - 1)};
    }
    QPoint inDrawingArea() { return {pick(480), 68 + pick(385)}; }

    // ------------------------------------------------------------ actions

    // Mouse and keys go to the window, as the platform's events do: the
    // window finds the widget under the mouse, the grab and the focus.
    QWindow* window() const { return form->windowHandle(); }

    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseClick(window(), button, {}, at); }
    void anyClick(QPoint at) { click(at, chance(85) ? Qt::LeftButton : Qt::RightButton); }

    void drag()
    {
        QPoint at = inDrawingArea();
        QTest::mousePress(window(), Qt::LeftButton, {}, at);
        for (int step = pick(6); step >= 0; --step) {
            at = stepFrom(at);
            QTest::mouseMove(window(), at);
        }
        QTest::mouseRelease(window(), Qt::LeftButton, {}, at);
    }

    // The pointer passing over the window, no button down.
    void hover()
    {
        QPoint at = anywhere();
        for (int step = pick(8); step >= 0; --step) {
            at = stepFrom(at);
            QTest::mouseMove(window(), at);
        }
    }

    void wheel()
    {
        const QPoint inForm = anywhere();
        QWidget* widget = form->childAt(inForm);
        if (!widget)
            return;
        const QPoint at = widget->mapFrom(form.get(), inForm);
        QWheelEvent turn(at, widget->mapToGlobal(at), {}, {0, chance(50) ? 120 : -120}, Qt::NoButton, {},
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &turn);
    }

    void key()
    {
        static constexpr std::array keys = {
            Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,  Qt::Key_Down,   Qt::Key_PageUp, Qt::Key_PageDown,
            Qt::Key_Home, Qt::Key_End,   Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return,
            Qt::Key_Escape, Qt::Key_A,   Qt::Key_P,   Qt::Key_1,
        };
        const Qt::KeyboardModifiers modifiers = chance(15) ? Qt::AltModifier : Qt::NoModifier;
        QTest::keyClick(window(), keys[std::size_t(pick(int(keys.size())))], modifiers);
    }

    void moveSlider()
    {
        QList<QAbstractSlider*> shown;
        for (QAbstractSlider* slider : form->findChildren<QAbstractSlider*>())
            if (slider->isVisible() && slider->isEnabled())
                shown << slider;
        if (shown.isEmpty())
            return;
        QAbstractSlider* slider = shown[pick(int(shown.size()))];
        if (chance(30)) {
            // Dragging the thumb: the positions it passes, then its release.
            slider->setSliderDown(true);
            for (int step = pick(4); step >= 0; --step)
                slider->setSliderPosition(slider->minimum() + pick(slider->maximum() - slider->minimum() + 1));
            slider->setSliderDown(false);
        } else {
            slider->triggerAction(QAbstractSlider::SliderAction(1 + pick(6)));
        }
    }

    void pressButton(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void pressInWindow(QAbstractButton* button) { click(button->mapTo(form.get(), button->rect().center())); }

    void switchScreen()
    {
        const std::array buttons = {form->SBAdditif,   form->SBPlageAdd, form->SBLumino,  form->SBSoustractif,
                                    form->SBPlageSous, form->SBPeindre,  form->SBNuancier};
        pressInWindow(buttons[std::size_t(pick(int(buttons.size())))]);
    }

    void loadPicture()
    {
        if (form->EcranCourant != ecPeindre)
            pressInWindow(form->SBPeindre);
        pressInWindow(form->findChild<QPushButton*>("BtnCharger"));
    }

    void pressShortcut()
    {
        const Shortcut& shortcut = kShortcuts[std::size_t(pick(int(kShortcuts.size())))];
        watchdog->beat(action, shortcut.name);
        if (trace) {
            std::printf("%ld   %s\n", action, shortcut.name);
            std::fflush(stdout);
        }
        // The keys reach the active window only: a menu left open takes them
        // (the pupil closes it first), and a window manager hands the
        // activation back when a dialog closes, which the test platform may not.
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
        if (!form->isActiveWindow()) {
            form->activateWindow();
            if (!QTest::qWaitForWindowActive(form.get(), 2000))  // within the watchdog's patience
                fault(QStringLiteral("the main window cannot be made active for %1").arg(shortcut.name));
        }
        QTest::keyClick(window(), shortcut.keys.key(), shortcut.keys.keyboardModifiers());
        if (shortcut.screen != 0 && form->EcranCourant != shortcut.screen)
            fault(QStringLiteral("%1 left screen %2 shown").arg(shortcut.name).arg(form->EcranCourant));
    }

    void clickAnywhere() { anyClick(anywhere()); }
    void clickOnTheDrawing() { anyClick(inDrawingArea()); }
    void openAboutBox() { pressInWindow(form->SBHelp); }
    void copyToClipboard() { pressInWindow(form->SBClipBoard); }
    void print() { pressInWindow(form->SPPrint); }

    struct Action {
        int weight;  // in a hundred
        const char* name;
        void (TestStorm::*run)();
    };
    static constexpr std::array<Action, 13> kActions = {{
        {17, "click", &TestStorm::clickAnywhere},
        {6, "hover", &TestStorm::hover},
        {8, "click on the drawing", &TestStorm::clickOnTheDrawing},
        {14, "drag", &TestStorm::drag},
        {7, "wheel", &TestStorm::wheel},
        {11, "key", &TestStorm::key},
        {14, "slider", &TestStorm::moveSlider},
        {9, "screen switch", &TestStorm::switchScreen},
        {2, "about box", &TestStorm::openAboutBox},
        {2, "clipboard copy", &TestStorm::copyToClipboard},
        {1, "print", &TestStorm::print},
        {4, "picture load", &TestStorm::loadPicture},
        {5, "shortcut", &TestStorm::pressShortcut},
    }};

    const Action& drawAction()
    {
        int roll = pick(100);
        for (const Action& candidate : kActions) {
            if (roll < candidate.weight)
                return candidate;
            roll -= candidate.weight;
        }
        return kActions.front();
    }

    // ------------------------------------------------------------ seams

    // Answers whatever modal window or menu is up, as a pupil would, soon after it opens.
    void answerModal()
    {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            watchdog->beat(action, "closing a menu");
            menu->close();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        watchdog->beat(action, "answering a dialog");
        if (auto* size = qobject_cast<TFrmImprime*>(modal)) {
            size->RGTaille->SetItemIndex(pick(3));
            pressButton(chance(50) ? size->BitBtn1 : size->BitBtn2);
        } else if (qobject_cast<TFrmSplash*>(modal)) {
            if (chance(50))
                QTest::keyClick(modal, Qt::Key_Escape);
            else
                modal->close();
        } else {
            fault(QStringLiteral("a dialog no seam answers: %1").arg(modal->metaObject()->className()));
            modal->close();
        }
    }

    QString chooseFile()
    {
        const Choice& choice = choices[pick(int(choices.size()))];
        refusalExpected = choice.refused;
        return choice.path;
    }

    QString chooseSavedFile()
    {
        return chance(30) ? QString() : dir.filePath(QStringLiteral("coloriage.png"));
    }

    bool choosePrinter(QPrinter& printer)
    {
        if (chance(30))
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("page.pdf")));
        return true;
    }

    // ------------------------------------------------------------ invariants

    // A panel shows what a repaint of its state draws.
    void checkShownScreen()
    {
        TMyPanel* panel = nullptr;
        switch (form->EcranCourant) {
        case ecAdditif:
        case ecSoustractif:
            panel = form->Discs->panel();
            break;
        case ecPlageAdd:
            panel = form->AdditiveBeach->panel();
            break;
        case ecPlageSous:
            panel = form->SubtractiveBeach->panel();
            break;
        default:
            return;
        }
        QCoreApplication::processEvents();
        const QImage shown = panel->surfaceImage().copy();
        panel->Repaint();
        if (panel->surfaceImage() != shown)
            fault(QStringLiteral("screen %1 differs from a fresh repaint of its state").arg(form->EcranCourant));
    }

private slots:
    void initTestCase()
    {
        seed = std::uint32_t(fromEnvironment("PRISMELA_STORM_SEED", kDefaultSeed));
        actions = fromEnvironment("PRISMELA_STORM_ACTIONS", kDefaultActions);
        trace = qEnvironmentVariableIntValue("PRISMELA_STORM_TRACE") == 1;
        random.seed(seed);
        std::printf("storm seed %u, %ld actions (PRISMELA_STORM_SEED, PRISMELA_STORM_ACTIONS)\n", seed, actions);
        std::fflush(stdout);
        QVERIFY(dir.isValid());

        const std::array<TColor, 2> blackAndWhite = {clBlack, clWhite};
        const QByteArray rings = bytesOf(encodeBmp(ringsDrawing(), 1, blackAndWhite));
        choices = {
            {QString(), false},
            {write(QStringLiteral("anneaux.bmp"), rings), false},
            {write(QStringLiteral("grand.bmp"), bytesOf(encodeBmp(Picture(700, 500, clWhite), 1, blackAndWhite))),
             false},
            {write(QStringLiteral("couleur.bmp"), bytesOf(encodeBmp(ringsDrawing(), 24))), true},
            {write(QStringLiteral("tronque.bmp"), rings.left(rings.size() / 2)), true},
            {dir.filePath(QStringLiteral("absent.bmp")), true},
            {write(QStringLiteral("anneaux.png"), asPng(rings)), false},
            // Colour is turned down with a message, not the error box.
            {write(QStringLiteral("couleur.png"), asPng(bytesOf(encodeBmp(ringsDrawing(), 24)))), false},
            {write(QStringLiteral("tronque.png"), asPng(rings).left(20)), true},
        };
        fakes.files.openAnswer = [this](const QString&, const QString&) { return chooseFile(); };
        fakes.files.saveAnswer = [this](const QString&, const QString&) { return chooseSavedFile(); };

        form = std::make_unique<TForm1>(fakes.services());
        form->Output->setPrintDialog([this](QPrinter& printer) { return choosePrinter(printer); });
        // The storm never ends the program: quitting is the one button it leaves alone.
        form->SBClose->setEnabled(false);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));

        connect(&modalAnswerer, &QTimer::timeout, this, &TestStorm::answerModal);
        modalAnswerer.start(5);
        watchdog = std::make_unique<Watchdog>(seed, std::chrono::seconds(5));
    }

    void cleanupTestCase()
    {
        watchdog.reset();
        modalAnswerer.stop();
        form.reset();
    }

    void stormLeavesEveryScreenSound()
    {
        for (action = 0; action < actions && faults.isEmpty(); ++action) {
            refusalExpected = false;
            const Action& next = drawAction();
            watchdog->beat(action, next.name);
            if (trace) {
                std::printf("%ld %s (screen %d)\n", action, next.name, form->EcranCourant);
                std::fflush(stdout);
            }
            (this->*next.run)();
            QCoreApplication::processEvents();
            checkErrorBoxes();
            if (!form->isVisible())
                fault(QStringLiteral("the main window is gone after a %1").arg(next.name));
            if (action % kCheckEvery == 0)
                checkShownScreen();
        }
        // After the storm, every screen the invariant covers, freshly entered.
        refusalExpected = false;
        for (QAbstractButton* button : {form->SBAdditif, form->SBPlageAdd, form->SBSoustractif, form->SBPlageSous}) {
            pressInWindow(button);
            checkShownScreen();
        }
        checkErrorBoxes();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

int main(int argc, char** argv)
{
    FakeServices fakes;
    Application app(argc, argv, fakes.errors);
    TestStorm test(fakes);
    return QTest::qExec(&test, argc, argv);
}

#include "test_storm.moc"
