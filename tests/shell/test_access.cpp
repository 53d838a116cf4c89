// The main window as a keyboard user and a screen reader meet it: every key
// from any focus, every control named, values read as the labels show them.
#include "components/Memo.h"
#include "components/TGauge.h"
#include "output/TFrmImprime.h"
#include "output/TFrmPatience.h"
#include "platform/Application.h"
#include "screens/AdditiveBeachScreen.h"
#include "screens/ChartScreen.h"
#include "screens/DiscScreen.h"
#include "screens/PaintScreen.h"
#include "shell/StartUp.h"
#include "shell/TForm1.h"
#include "shell/TFrmSplash.h"
#include "shell/UChaines.h"
#include "tests/FakeServices.h"

#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace prismela;
using namespace prismela::test;

namespace {

// Qt creates the interface on the first request, then keeps and owns it, so callers must not
// delete it.
QAccessibleInterface* voiceOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The visible interfaces under `root` that a screen reader would announce
// with no name: every control, leaving out the bare containers that only
// group their children.
QStringList unnamedUnder(QAccessibleInterface* root)
{
    // Walks the tree depth first and returns one entry per unnamed control; an empty list means
    // the form passes. A missing or invisible child is skipped with its whole subtree, so a form
    // has to be shown before it is checked.
    QStringList unnamed;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child || child->state().invisible)
            continue;
        const QAccessible::Role role = child->role();
        // Only a group that has children is excused. A childless client or pane is still reported,
        // since nothing inside it could speak for it.
        const bool container = child->childCount() > 0 && (role == QAccessible::Client || role == QAccessible::Pane ||
                                                           role == QAccessible::Border);
        // A bare bevel is decoration, read by no screen reader.
        const bool decoration = child->childCount() == 0 && child->role() == QAccessible::Border;
        if (!container && !decoration && child->text(QAccessible::Name).trimmed().isEmpty()) {
            // Parts of a control, such as the pots of the painted image, may have no QObject
            // behind them, so the message falls back to a plain word and the role number.
            const QObject* object = child->object();
            unnamed << QStringLiteral("%1 (role %2)")
                           .arg(object ? object->objectName() + QLatin1Char(' ') + object->metaObject()->className()
                                       : QStringLiteral("part"))
                           .arg(int(child->role()));
        }
        // Goes down whether or not the child itself was named, so a titled group cannot hide an
        // unnamed control inside it.
        unnamed << unnamedUnder(child);
    }
    return unnamed;
}

}  // namespace

// Drives one fresh main window per test row: init builds and activates it, the test works it
// through keys, clicks or accessible actions, and cleanup destroys it and looks for reported
// errors. The fake services come from main and are shared by the whole run.
class TestAccess : public QObject {
    Q_OBJECT
public:
    explicit TestAccess(FakeServices& fakes) : m_fakes(fakes) {}

private slots:
    // Qt Test calls this once, runs init and cleanup around each row, and takes the other slots in
    // order of declaration. A slot ending in _data only feeds rows to the test of the same name.
    void initTestCase();
    void init();
    void cleanup();

    void noUnnamedControlOnAnyScreen_data();
    void noUnnamedControlOnAnyScreen();
    void screenButtonsSwitchByAccessibleAction_data();
    void screenButtonsSwitchByAccessibleAction();
    void accessiblePressOnTheButtonDownEntersAgain();
    void toolbarNamesAndKeys_data();
    void toolbarNamesAndKeys();
    void screenKeysWorkFromAnyFocus_data();
    void screenKeysWorkFromAnyFocus();
    void lessonKeysWorkFromAnyFocus_data();
    void lessonKeysWorkFromAnyFocus();
    void memoKeepsItsEditingKeysAndTabLeavesIt();
    void slidersReadTheirLabels_data();
    void slidersReadTheirLabels();
    void paintSlidersFollowTheSystem();
    void gammaSliderIsATabStopMovedByKeys_data();
    void gammaSliderIsATabStopMovedByKeys();
    void gaugesReadTheirPercentage();
    void swatchesAndPotsSayTheirColour();
    void hintsNameTheColour_data();
    void hintsNameTheColour();
    void paintSlidersTellTheirRange();
    void aboutBoxButtonIsNamed();
    void printFormsAreNamed();

private:
    // Null when no button has that name, so a name misspelt in a data row would surface as a crash
    // at its first use.
    QToolButton* button(const char* name) const { return m_form->findChild<QToolButton*>(name); }
    // The screen code doubles as the button's id in the group, so codes and ids have to stay in
    // step.
    QToolButton* screenButton(int code) const { return qobject_cast<QToolButton*>(m_form->ScreenButtons->button(code)); }

    // A reference, so the fakes must outlive this object; main declares them first for that
    // reason.
    FakeServices& m_fakes;
    std::unique_ptr<TForm1> m_form;
};

void TestAccess::initTestCase()
{
    prepareApplication(*qApp);
}

void TestAccess::init()
{
    // A new window for each row, so that the screen, slider positions and memo texts left by one
    // row do not reach the next.
    m_form = std::make_unique<TForm1>(m_fakes.services());
    m_form->show();
    m_form->activateWindow();
    // Focus and window shortcuts work only in an active window, and activation may come some time
    // after the request, hence the wait.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestAccess::cleanup()
{
    // The window goes first, so that an error raised while it closes is caught by the check below
    // as well.
    m_form.reset();
    QVERIFY2(m_fakes.errors.texts.isEmpty(), qPrintable(m_fakes.errors.texts.join('\n')));
}

void TestAccess::noUnnamedControlOnAnyScreen_data()
{
    QTest::addColumn<int>("code");
    // Relies on the screen codes being consecutive from the first to the last.
    for (int code = ecAdditif; code <= ecNuancier; ++code)
        QTest::addRow("screen %d", code) << code;
}

void TestAccess::noUnnamedControlOnAnyScreen()
{
    QFETCH(int, code);
    // Hidden pages are skipped by the walk, so each screen has to be brought up before its
    // controls can be checked.
    screenButton(code)->click();
    QCOMPARE(m_form->EcranCourant, code);
    const QStringList unnamed = unnamedUnder(voiceOf(m_form.get()));
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

void TestAccess::screenButtonsSwitchByAccessibleAction_data()
{
    QTest::addColumn<int>("code");
    // Assistive tools may ask for either action, so each screen is tried with both.
    QTest::addColumn<bool>("toggle");
    for (int code = ecAdditif; code <= ecNuancier; ++code) {
        QTest::addRow("press %d", code) << code << false;
        QTest::addRow("toggle %d", code) << code << true;
    }
}

void TestAccess::screenButtonsSwitchByAccessibleAction()
{
    QFETCH(int, code);
    QFETCH(bool, toggle);
    // Start from another screen, so that the button is up.
    screenButton(code == ecNuancier ? ecPlageAdd : ecNuancier)->click();
    // Asked for through the accessibility layer, as a screen reader would, instead of calling
    // click() on the button.
    QAccessibleActionInterface* actions = voiceOf(screenButton(code))->actionInterface();
    QVERIFY(actions);
    const QString action = toggle ? QAccessibleActionInterface::toggleAction() : QAccessibleActionInterface::pressAction();
    // A checkable button lists its toggle; its press is answered all the same.
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    actions->doAction(action);
    // The press may take effect only once the event loop has turned, so the screen is polled
    // instead of being read at once.
    QTRY_COMPARE(m_form->EcranCourant, code);
    QVERIFY(screenButton(code)->isChecked());
}

// The additive screen is the one open at the start, so its button is already down and a press does
// not change its checked state. Entering again is proved by the memo: its text is overwritten
// first and has to come back.
void TestAccess::accessiblePressOnTheButtonDownEntersAgain()
{
    m_form->findChild<Memo*>("Memo1")->setPlainText(QStringLiteral("effacé"));
    int entered = 0;
    // Counts clicked, not toggled, because a button that stays down sends no toggle.
    connect(m_form->SBAdditif, &QToolButton::clicked, this, [&entered] { ++entered; });
    voiceOf(m_form->SBAdditif)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(entered, 1);
    QCOMPARE(m_form->findChild<Memo*>("Memo1")->Text(), TexteAdditif);
}

void TestAccess::toolbarNamesAndKeys_data()
{
    // One row per toolbar button: its object name, the name a screen reader speaks, and its
    // shortcut in portable form, from which the test derives the platform's own spelling.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("key");
    QTest::newRow("SBAdditif") << "SBAdditif" << "Synthèse additive" << "Ctrl+1";
    QTest::newRow("SBPlageAdd") << "SBPlageAdd" << "Image en additif" << "Ctrl+2";
    QTest::newRow("SBLumino") << "SBLumino" << "Les luminophores" << "Ctrl+3";
    QTest::newRow("SBSoustractif") << "SBSoustractif" << "Synthèse soustractive" << "Ctrl+4";
    QTest::newRow("SBPlageSous") << "SBPlageSous" << "Image en soustractif" << "Ctrl+5";
    QTest::newRow("SBPeindre") << "SBPeindre" << "Peindre une image" << "Ctrl+6";
    QTest::newRow("SBNuancier") << "SBNuancier" << "Nuancier" << "Ctrl+7";
    QTest::newRow("SPPrint") << "SPPrint" << "Imprimer l'écran en cours" << "Ctrl+P";
    QTest::newRow("SBClipBoard") << "SBClipBoard" << "Copier l'écran en cours dans le presse-papiers"
                                 << "Ctrl+Shift+C";
    QTest::newRow("SBHelp, its hint never shown") << "SBHelp" << "A propos" << "F1";
    QTest::newRow("SBClose") << "SBClose" << "Quitter" << "Ctrl+Q";
}

void TestAccess::toolbarNamesAndKeys()
{
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    QFETCH(QString, key);
    // The name column is also the object name, so a renamed button has to be renamed here.
    QToolButton* b = button(qPrintable(name));
    QAccessibleInterface* voice = voiceOf(b);
    QCOMPARE(voice->text(QAccessible::Name), spoken);
    QCOMPARE(voice->text(QAccessible::Description),
             QStringLiteral("Touche : ") + QKeySequence(key).toString(QKeySequence::NativeText));
    // The key is the window's, and presses this very button.
    const QList<QAction*> actions = m_form->actions();
    // Looks for the action by key and by context together: a shortcut bound to the button alone
    // would not answer from elsewhere in the window.
    const auto bound = std::find_if(actions.begin(), actions.end(), [&key](const QAction* a) {
        return a->shortcut() == QKeySequence(key) && a->shortcutContext() == Qt::WindowShortcut;
    });
    // Must come before the trigger below, which would otherwise go through the end iterator.
    QVERIFY(bound != actions.end());
    // Only the press is watched here: the handlers have tests of their own.
    // (Its destroyed signal stays connected: the accessibility cache needs it.)
    for (auto signal : {&QToolButton::clicked, &QToolButton::toggled})
        disconnect(b, signal, nullptr, nullptr);
    int presses = 0;
    // With clicked and toggled cut off above, triggering the action cannot print, copy or quit in
    // the middle of the run, while pressed still tells that the key went through this button, and
    // just once.
    connect(b, &QToolButton::pressed, this, [&presses] { ++presses; });
    (*bound)->trigger();
    QCOMPARE(presses, 1);
}

void TestAccess::screenKeysWorkFromAnyFocus_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("focus");
    // The remainder of the code by 3 spreads the kinds of focus over the screens: 1 starts from
    // the slider, 2 from the check box, 3 from the memo, then round again. Seven screens thus meet
    // each kind at least twice.
    const QStringList focuses = {QStringLiteral("memo"), QStringLiteral("slider"), QStringLiteral("check box")};
    for (int code = ecAdditif; code <= ecNuancier; ++code)
        QTest::addRow("Ctrl+%d from the %s", code, qPrintable(focuses[code % 3])) << code << focuses[code % 3];
}

void TestAccess::screenKeysWorkFromAnyFocus()
{
    QFETCH(int, code);
    QFETCH(QString, focus);
    // This page has a memo, a slider and a check box, so the three starting points can be found on
    // one screen.
    m_form->SBPlageAdd->click();
    const char* name = focus == QLatin1String("memo")     ? "MemoE2"
                       : focus == QLatin1String("slider") ? "SBVE2"
                                                          : "CBRVBE2";
    QWidget* holder = m_form->findChild<QWidget*>(QString::fromLatin1(name));
    holder->setFocus();
    // Without this check a widget that refused the focus would make the row pass without testing
    // what it claims.
    QVERIFY(holder->hasFocus());
    // The digit keys follow one another in Qt, so code 3 gives Key_3. The key goes to the focused
    // widget, which must let it reach the window instead of consuming it.
    QTest::keyClick(holder, Qt::Key(Qt::Key_0 + code), Qt::ControlModifier);
    QCOMPARE(m_form->EcranCourant, code);
    QVERIFY(screenButton(code)->isChecked());
}

void TestAccess::lessonKeysWorkFromAnyFocus_data()
{
    QTest::addColumn<QString>("holder");
    QTest::newRow("memo") << "MemoE2";
    QTest::newRow("slider") << "SBVE2";
    QTest::newRow("check box") << "CBRVBE2";
}

// Ctrl+D and Ctrl+R reach the window whatever holds the focus; the memo
// keeps its text.
void TestAccess::lessonKeysWorkFromAnyFocus()
{
    QFETCH(QString, holder);
    m_form->SBPlageAdd->click();
    QWidget* focused = m_form->findChild<QWidget*>(holder);
    focused->setFocus();
    const SliderBlock& sliders = m_form->AdditiveBeach->sliders();
    // A middle position, so that the plain number, 128, cannot be mistaken for the percentage it
    // replaces, 50%.
    sliders.slider(kChannelGreen)->setValue(128);
    QTest::keyClick(focused, Qt::Key_D, Qt::ControlModifier);
    // The first Ctrl+D turns the label from a percentage into the position itself, and the spoken
    // value must change with it.
    QCOMPARE(sliders.label(kChannelGreen)->text(), QStringLiteral("128"));
    QCOMPARE(voiceOf(sliders.slider(kChannelGreen))->text(QAccessible::Value), QStringLiteral("128"));
    QTest::keyClick(focused, Qt::Key_R, Qt::ControlModifier);
    // Ctrl+R puts the slider back to its maximum but leaves the display as it was: the label reads
    // 255, not 100%.
    QCOMPARE(sliders.position(kChannelGreen), 255);
    QCOMPARE(sliders.label(kChannelGreen)->text(), QStringLiteral("255"));
    // With the memo as the holder, this shows that neither key was taken as an editing command.
    QCOMPARE(m_form->findChild<Memo*>("MemoE2")->Text(), TextePlageAdd);
    // The display stays for the rest of the run, until Ctrl+D comes round.
    QTest::keyClick(focused, Qt::Key_D, Qt::ControlModifier);
    // The third press in all brings the percentages back. Stopping earlier would leave the later
    // tests reading labels in another form, although the window itself is rebuilt.
    QTest::keyClick(focused, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(sliders.label(kChannelGreen)->text(), QStringLiteral("100%"));
}

// Ctrl+A has to stay with the memo, while Tab has to move on. Since the whole text is selected
// when Tab is pressed, a Tab taken as typing would replace it, and the final comparison with the
// lesson text would fail.
void TestAccess::memoKeepsItsEditingKeysAndTabLeavesIt()
{
    Memo* memo = m_form->findChild<Memo*>("Memo1");
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(memo->textCursor().selectedText().size(), memo->toPlainText().size());
    QTest::keyClick(memo, Qt::Key_Tab);
    QVERIFY(!memo->hasFocus());
    QVERIFY(!memo->toPlainText().contains(QLatin1Char('\t')));
    QCOMPARE(memo->Text(), TexteAdditif);
}

void TestAccess::slidersReadTheirLabels_data()
{
    // Spoken is the slider's accessible name, position the value to set and value the label text
    // expected for it, such as 100 of 255, 39.2 %, read as 39%.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("value");
    QTest::newRow("disc screen, light") << int(ecAdditif) << "SBV" << "Vert" << 100 << "39%";
    // The disc screen keeps its light names when it shows inks, so this slider is still called
    // blue and not yellow.
    QTest::newRow("disc screen as inks, still light") << int(ecSoustractif) << "SBB" << "Bleu" << 128 << "50%";
    QTest::newRow("additive picture") << int(ecPlageAdd) << "SBRE2" << "Rouge" << 1 << "0%";
    QTest::newRow("phosphors, own rule") << int(ecLumino) << "SBRE3" << "Rouge" << 255 << "100%";
    QTest::newRow("subtractive picture, ink") << int(ecPlageSous) << "SBRE5" << "Cyan" << 254 << "100%";
    QTest::newRow("subtractive picture, yellow") << int(ecPlageSous) << "SBBE5" << "Jaune" << 127 << "50%";
}

void TestAccess::slidersReadTheirLabels()
{
    QFETCH(int, code);
    QFETCH(QString, slider);
    QFETCH(QString, spoken);
    QFETCH(int, position);
    QFETCH(QString, value);
    screenButton(code)->click();
    auto* bar = m_form->findChild<QScrollBar*>(slider);
    QVERIFY(bar);
    // Setting a slider to the value it already has sends no signal. If it already stands at 255 it
    // goes to 254 first, so that the next line is a real change; otherwise this line makes the
    // move and the next does nothing.
    bar->setValue(position == bar->value() ? position - 1 : position);
    bar->setValue(position);
    QAccessibleInterface* voice = voiceOf(bar);
    QCOMPARE(voice->text(QAccessible::Name), spoken);
    QCOMPARE(voice->role(), QAccessible::Slider);
    QCOMPARE(voice->text(QAccessible::Value), value);
    // The desktop's bridge carries numbers only: the label's text goes as
    // the description, its number as the value, in the label's scale. A
    // slider that stops short of 255 says so after it.
    const QString range = bar->maximum() < 255 ? QStringLiteral(", positions de 1 à 254") : QString();
    QCOMPARE(voice->text(QAccessible::Description), value + range);
    // Dropping the percent sign leaves the number: for position 100 the interface must report 39,
    // not 100, on a scale from 0 to 100.
    QCOMPARE(voice->valueInterface()->currentValue().toDouble(), value.chopped(1).toDouble());
    QCOMPARE(voice->valueInterface()->minimumValue().toDouble(), 0.0);
    QCOMPARE(voice->valueInterface()->maximumValue().toDouble(), 100.0);
}

void TestAccess::paintSlidersFollowTheSystem()
{
    m_form->SBPeindre->click();
    PaintScreen& paint = *m_form->Painting;
    // Queries the interfaces afresh at each call, so the names compared are those in force after
    // the last change of system.
    const auto names = [&paint] {
        QStringList spoken;
        for (int ch = 0; ch < 3; ++ch)
            spoken << voiceOf(paint.sliders().slider(ch))->text(QAccessible::Name);
        return spoken;
    };
    QCOMPARE(names(), QStringList({"Rouge", "Vert", "Bleu"}));
    // Pot 1 is red: full red light, or no cyan ink at all.
    QCOMPARE(voiceOf(paint.sliders().slider(0))->text(QAccessible::Value), QStringLiteral("100%"));
    // Index 1 selects the inks and 0 the lights. The same three sliders serve both, so names and
    // values must change without new widgets being made.
    paint.setSystemIndex(1);
    QCOMPARE(names(), QStringList({"Cyan", "Magenta", "Jaune"}));
    QCOMPARE(voiceOf(paint.sliders().slider(0))->text(QAccessible::Value), QStringLiteral("0%"));
    paint.setSystemIndex(0);
    QCOMPARE(names(), QStringList({"Rouge", "Vert", "Bleu"}));
}

void TestAccess::gammaSliderIsATabStopMovedByKeys_data()
{
    QTest::addColumn<int>("key");
    // Positions are hundredths of the gamma: 201 is read as 2.01.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("value");
    // From the starting 200, arrows move by 1 and page keys by 10, while Home and End go to the
    // limits, 1 and 300, so the gamma runs from 0.01 to 3.00.
    QTest::newRow("right arrow") << int(Qt::Key_Right) << 201 << "2.01";
    QTest::newRow("left arrow") << int(Qt::Key_Left) << 199 << "1.99";
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 210 << "2.10";
    QTest::newRow("page up") << int(Qt::Key_PageUp) << 190 << "1.90";
    QTest::newRow("home") << int(Qt::Key_Home) << 1 << "0.01";
    QTest::newRow("end") << int(Qt::Key_End) << 300 << "3.00";
}

void TestAccess::gammaSliderIsATabStopMovedByKeys()
{
    QFETCH(int, key);
    QFETCH(int, position);
    QFETCH(QString, value);
    m_form->SBNuancier->click();
    QScrollBar* gamma = m_form->findChild<QScrollBar*>("SbGamma");
    QAccessibleInterface* voice = voiceOf(gamma);
    QCOMPARE(voice->text(QAccessible::Name), QStringLiteral("Correction gamma"));
    // Read as the label will write it, before any change too.
    QCOMPARE(voice->text(QAccessible::Value), QStringLiteral("2.00"));
    // The only tab stop of its page: Tab from the window reaches it.
    m_form->NBSB->setFocus();
    // Tab goes to whatever holds the focus at that moment. The limit of 8 makes a chain that
    // misses the slider fail at the check below instead of looping for ever.
    for (int i = 0; i < 8 && !gamma->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(gamma->hasFocus());
    QTest::keyClick(gamma, Qt::Key(key));
    QCOMPARE(gamma->value(), position);
    QCOMPARE(voice->text(QAccessible::Value), value);
    QCOMPARE(voice->text(QAccessible::Description), value);
    // The number is given in the label's scale, 2.01 and not 201, so that the value and the
    // description agree.
    QCOMPARE(voice->valueInterface()->currentValue().toDouble(), value.toDouble());
    QCOMPARE(m_form->findChild<QLabel*>("LblGamma")->text(), QStringLiteral("Correction Gamma : ") + value);
}

void TestAccess::gaugesReadTheirPercentage()
{
    // Object names with the word spoken for each; the gauges are found by name whichever page is
    // showing.
    const std::array<std::pair<const char*, QString>, 6> gauges = {{{"GRed", "Rouge"},
                                                                     {"GGreen", "Vert"},
                                                                     {"GBlue", "Bleu"},
                                                                     {"GCyan", "Cyan"},
                                                                     {"GMagenta", "Magenta"},
                                                                     {"GYellow", "Jaune"}}};
    for (const auto& [name, spoken] : gauges) {
        auto* gauge = m_form->findChild<TGauge*>(QString::fromLatin1(name));
        gauge->SetProgress(128);
        QAccessibleInterface* voice = voiceOf(gauge);
        QCOMPARE(voice->role(), QAccessible::ProgressBar);
        QCOMPARE(voice->text(QAccessible::Name), spoken);
        QCOMPARE(voice->text(QAccessible::Value), QStringLiteral("50%"));
        // Unlike the sliders, a gauge gives its raw progress as the number, 128, and keeps the
        // percentage for the text.
        QCOMPARE(voice->valueInterface()->currentValue().toInt(), 128);
    }
}

void TestAccess::swatchesAndPotsSayTheirColour()
{
    const SliderBlock& discs = m_form->Discs->sliders();
    QCOMPARE(voiceOf(discs.shape(0))->text(QAccessible::Name), QStringLiteral("rouge"));
    m_form->SBSoustractif->click();
    // The same swatch is asked again after the switch to inks: the disc screen serves both
    // systems, so the name has to follow the colour now shown.
    QCOMPARE(voiceOf(discs.shape(0))->text(QAccessible::Name), QStringLiteral("cyan"));
    QCOMPARE(voiceOf(discs.shape(2))->text(QAccessible::Name), QStringLiteral("jaune"));

    // The interface is kept while the brush changes below, so the description must be worked out
    // at each reading and not stored when the interface is made.
    QAccessibleInterface* chosen = voiceOf(m_form->findChild<TShape*>("SCselected"));
    QCOMPARE(chosen->text(QAccessible::Name), QStringLiteral("Couleur choisie"));
    QCOMPARE(chosen->text(QAccessible::Description), QStringLiteral("blanc"));
    // Close to pure red but not equal to it, so an exact lookup in the table would miss it.
    m_form->findChild<TShape*>("SCselected")->SetBrushColor(rgb(255, 28, 28));
    // Any colour takes the nearest name of the program's table.
    QCOMPARE(chosen->text(QAccessible::Description), QStringLiteral("rouge"));

    QAccessibleInterface* picture = voiceOf(m_form->Painting->image());
    // One child per pot, counted from 0 while the spoken names count from 1: child 7 is pot 8.
    QCOMPARE(picture->childCount(), 12);
    QCOMPARE(picture->child(0)->text(QAccessible::Name), QStringLiteral("Pot 1 : rouge, R 100% V 0% B 0%"));
    QCOMPARE(picture->child(7)->text(QAccessible::Name), QStringLiteral("Pot 8 : orange, R 100% V 50% B 0%"));
    // Child, parent and index have to agree in both directions, because a screen reader moves
    // between the pots through them.
    QCOMPARE(picture->child(11)->parent(), picture);
    QCOMPARE(picture->indexOfChild(picture->child(11)), 11);
    // A pot mixed anew is read with its new paint.
    m_form->SBPeindre->click();
    // Slider 1 is green. Pot 1 holds full red, so green at its maximum of 254 makes yellow, read
    // as 100%.
    m_form->Painting->sliders().slider(1)->setValue(254);
    QCOMPARE(picture->child(0)->text(QAccessible::Name), QStringLiteral("Pot 1 : jaune, R 100% V 100% B 0%"));
    // Both rect() and childAt() work in screen coordinates, so the centre of a pot must lead back
    // to the very same interface.
    const QRect pot = picture->child(2)->rect();
    QCOMPARE(picture->childAt(pot.center().x(), pot.center().y()), picture->child(2));
}

void TestAccess::hintsNameTheColour_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("widget");
    // The point is in the widget's own coordinates; the test maps it to the screen for the event.
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("hint");
    QTest::newRow("red swatch") << int(ecAdditif) << "SR" << QPoint(5, 5) << "rouge";
    QTest::newRow("cyan swatch") << int(ecSoustractif) << "SR" << QPoint(5, 5) << "cyan";
    QTest::newRow("chosen colour") << int(ecNuancier) << "SCselected" << QPoint(20, 20) << "blanc";
    QTest::newRow("pot 8") << int(ecPeindre) << "ImageAPeindre" << QPoint(290, 320) << "Pot 8 : orange, R 100% V 50% B 0%";
    // Where the discs overlap as they start.
    QTest::newRow("red and green discs") << int(ecAdditif) << "MPAddSous" << QPoint(200, 200)
                                         << "Rouge et vert : jaune";
    QTest::newRow("magenta and yellow inks") << int(ecSoustractif) << "MPAddSous" << QPoint(300, 250)
                                             << "Magenta et jaune : rouge";
}

void TestAccess::hintsNameTheColour()
{
    QFETCH(int, code);
    QFETCH(QString, widget);
    QFETCH(QPoint, at);
    QFETCH(QString, hint);
    screenButton(code)->click();
    auto* target = m_form->findChild<QWidget*>(widget);
    QVERIFY(target);
    // Sending the event straight to the widget avoids waiting for a hover. Delivery is
    // synchronous, so the hint can be read on the next line.
    QHelpEvent help(QEvent::ToolTip, at, target->mapToGlobal(at));
    QCoreApplication::sendEvent(target, &help);
    QCOMPARE(QToolTip::text(), hint);
    QToolTip::hideText();
}

// Paint sliders stop at 254, so their description adds the range after the label. A disc slider
// has no such addition, and its description must equal the label exactly.
void TestAccess::paintSlidersTellTheirRange()
{
    const SliderBlock& paint = m_form->Painting->sliders();
    for (int ch = 0; ch < 3; ++ch)
        QCOMPARE(voiceOf(paint.slider(ch))->text(QAccessible::Description),
                 paint.label(ch)->text() + QStringLiteral(", positions de 1 à 254"));
    const SliderBlock& discs = m_form->Discs->sliders();
    QCOMPARE(voiceOf(discs.slider(0))->text(QAccessible::Description), discs.label(0)->text());
}

void TestAccess::aboutBoxButtonIsNamed()
{
    TFrmSplash box;
    // Shown because unnamedUnder skips what is invisible: an unshown box would pass with nothing
    // checked.
    box.show();
    QAccessibleInterface* button = voiceOf(box.findChild<QPushButton*>(QStringLiteral("BBClose")));
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Fermer"));
    const QStringList unnamed = unnamedUnder(voiceOf(&box));
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

void TestAccess::printFormsAreNamed()
{
    // Both forms are built on their own, without a print job, and shown so that their controls
    // count as visible.
    TFrmImprime size;
    size.show();
    TFrmPatience notice;
    notice.show();
    // The casts give the list a single element type, without which the two form classes could not
    // share one loop.
    for (QWidget* form : {static_cast<QWidget*>(&size), static_cast<QWidget*>(&notice)}) {
        const QStringList unnamed = unnamedUnder(voiceOf(form));
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    }
}

// Written out instead of using QTEST_MAIN, because the application needs the fake error service
// and the test object takes the fakes in its constructor. The fakes are declared first, so they
// are destroyed last, after the test and the application that use them.
int main(int argc, char** argv)
{
    FakeServices fakes;
    Application app(argc, argv, fakes.errors);
    TestAccess test(fakes);
    return QTest::qExec(&test, argc, argv);
}

#include "test_access.moc"
