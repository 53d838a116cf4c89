/*
 * Drives the main window through its toolbar, with fake services in place of the real ones, and
 * checks its layout, the switch between screens, what each screen hands to output, the trip
 * through the about box, and two cases where a drawing cannot be read. QtTest calls init and
 * cleanup around each data row, so every row starts from a newly built window that has just been
 * shown. The fakes live through the whole run: makeForm renews the cursor table and init empties
 * the error list. A test that expects an error has to check it and clear the list itself, because
 * cleanup fails on whatever is left there.
 */
#include "shell/TForm1.h"

#include "platform/Application.h"
#include "platform/QtSurface.h"
#include "screens/AdditiveBeachScreen.h"
#include "screens/ChartScreen.h"
#include "screens/DiscScreen.h"
#include "screens/PaintScreen.h"
#include "screens/PhosphorScreen.h"
#include "screens/SubtractiveBeachScreen.h"
#include "shell/UChaines.h"
#include "tests/FakeServices.h"

#include <QScreen>
#include <QtTest>

#include <map>
#include <memory>

using namespace prismela;
using namespace prismela::test;

namespace {

// Closes the modal window as soon as one runs, as the pupil pressing its button.
void closeModalWhenShown()
{
    // Call this before the click that opens the modal window: that click returns only after the
    // window has closed, so the closing has to come from a timer running in the window's own event
    // loop. If no modal window appears, the timer keeps ticking and closes the next one that does.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
            // Deferred, because the timer owns the lambda that is running at this moment.
            timer->deleteLater();
        }
    });
    timer->start(20);
}

// Moves the default drawing away for one test, and back whatever happens.
class ClownHidden {
public:
    ClownHidden() { QVERIFY(QFile::rename(path(), path() + ".hidden")); }
    // A failed QVERIFY or QCOMPARE leaves the test by a plain return, so this still runs and the
    // next window finds its drawing.
    ~ClownHidden() { QFile::rename(path() + ".hidden", path()); }
    // Static, so that tests can name the file without hiding it. The application object must exist
    // first, since Qt derives the directory from it.
    static QString path() { return QCoreApplication::applicationDirPath() + "/clown.bmp"; }
};

// Counts the paints each widget gets while it lives.
class PaintCount : public QObject {
public:
    // A filter on the application object sees the events of every widget, so none has to be
    // registered. Qt drops the filter when this object is destroyed.
    PaintCount() { qApp->installEventFilter(this); }
    // Reads names through the stored pointers, so the counted widgets must still be alive. Two
    // widgets with the same name and class share one entry, which affects the failure text but not
    // whether the result is empty.
    std::map<QString, int> twice() const
    {
        std::map<QString, int> found;
        for (const auto& [widget, paints] : m_paints)
            if (paints > 1)
                found[widget->objectName() + '/' + widget->metaObject()->className()] = paints;
        return found;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++m_paints[watched];
        // False lets the event go on to its widget, so counting does not change the painting.
        return false;
    }

private:
    std::map<QObject*, int> m_paints;
};

// The colours in slider order, as an array that QCOMPARE can compare in one go.
std::array<TColor, 3> shapeColours(const SliderBlock& block)
{
    return {block.shape(0)->BrushColor(), block.shape(1)->BrushColor(), block.shape(2)->BrushColor()};
}

}  // namespace

class TestForm1 : public QObject {
    Q_OBJECT
public:
    explicit TestForm1(FakeServices& fakes) : m_fakes(fakes) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void frame();
    void toolbar_data();
    void toolbar();
    void notebooksAndFirstScreen();
    void switching_data();
    void switching();
    void switchingPaintsEachWidgetOnce_data();
    void switchingPaintsEachWidgetOnce();
    void captureOfEachScreen_data();
    void captureOfEachScreen();
    void unknownCodeIsTheChart();
    void discPanelWhiteWithInksAndBack();
    void currentButtonEntersAgain_data();
    void currentButtonEntersAgain();
    void aboutBoxReturnsToScreen_data();
    void aboutBoxReturnsToScreen();
    void aboutBoxResetsDiscsKeepsSlidersAndPainting();
    void aboutBoxRoundTripsHoldNoDrawings_data();
    void aboutBoxRoundTripsHoldNoDrawings();
    void showWithoutDefaultDrawing();
    void refusedPictureStopsAtTheClick_data();
    void refusedPictureStopsAtTheClick();

private:
    QToolButton* button(const char* name) const { return m_form->findChild<QToolButton*>(name); }

    // A main window on fresh cursors: nothing installed before it shows.
    void makeForm();

    FakeServices& m_fakes;
    // Initialised from m_fakes, so it has to stay declared after it.
    QStringList& m_errors = m_fakes.errors.texts;
    std::unique_ptr<TForm1> m_form;
};

void TestForm1::initTestCase()
{
    // When initTestCase fails, QtTest runs none of the test functions, so a missing drawing is
    // told once instead of failing row after row.
    QVERIFY2(QFile::exists(ClownHidden::path()), "the default drawing is copied beside the test");
}

void TestForm1::makeForm()
{
    // The table belongs to the shared fakes: without a new one, cursors installed by an earlier
    // window would satisfy the checks on this one.
    m_fakes.cursors = CursorTable();
    m_form = std::make_unique<TForm1>(m_fakes.services());
}

void TestForm1::init()
{
    // If cleanup failed on leftover errors they are still in the list, and would fail the next row
    // too.
    m_errors.clear();
    // Building and showing are separate steps, so that a test can change the window in between, as
    // showWithoutDefaultDrawing does.
    makeForm();
    m_form->show();
}

void TestForm1::cleanup()
{
    // The window goes first, so that errors reported while it is being destroyed are caught by the
    // check below.
    m_form.reset();
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
}

void TestForm1::frame()
{
    QCOMPARE(m_form->size(), QSize(632, 453));
    // Equal minimum and maximum sizes mean that the window cannot be resized.
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    QVERIFY(!(m_form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(m_form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Prismela"));
    // pixelSize() gives -1 for a font set in points, so this also requires a size set in pixels.
    QCOMPARE(m_form->font().pixelSize(), 11);
    const QRect screen = m_form->screen()->availableGeometry();
    // QRect rounds its centre to whole pixels: for a width of 632 it lies 315 from the left edge,
    // not 316. Hence the tolerance of one pixel.
    QVERIFY(qAbs(m_form->geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(m_form->geometry().center().y() - screen.center().y()) <= 1);
    QCOMPARE(m_form->Panel2->geometry(), QRect(0, 0, 632, 68));
}

void TestForm1::toolbar_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("tip");
    // True for the buttons that choose a screen: they are checkable and belong to ScreenButtons.
    // The others act once and stay outside the group.
    QTest::addColumn<bool>("screenButton");
    QTest::newRow("SBAdditif") << "SBAdditif" << 28 << "Synthèse additive" << true;
    QTest::newRow("SBPlageAdd") << "SBPlageAdd" << 76 << "Image en additif" << true;
    QTest::newRow("SBLumino") << "SBLumino" << 123 << "Les luminophores" << true;
    QTest::newRow("SBSoustractif") << "SBSoustractif" << 186 << "Synthèse soustractive" << true;
    QTest::newRow("SBPlageSous") << "SBPlageSous" << 232 << "Image en soustractif" << true;
    QTest::newRow("SBPeindre") << "SBPeindre" << 298 << "Peindre une image" << true;
    QTest::newRow("SBNuancier") << "SBNuancier" << 343 << "Nuancier" << true;
    QTest::newRow("SPPrint") << "SPPrint" << 415 << "Imprimer l'écran en cours" << false;
    QTest::newRow("SBClipBoard") << "SBClipBoard" << 460 << "Copier l'écran en cours dans le presse-papiers" << false;
    QTest::newRow("SBHelp, hint never shown") << "SBHelp" << 504 << "" << false;
    QTest::newRow("SBClose") << "SBClose" << 578 << "Quitter" << false;
}

void TestForm1::toolbar()
{
    QFETCH(QString, name);
    QFETCH(int, left);
    QFETCH(QString, tip);
    QFETCH(bool, screenButton);
    QToolButton* b = m_form->Panel2->findChild<QToolButton*>(name);
    QVERIFY(b);
    // The buttons sit midway in the toolbar's height: 14 + 40 + 14 = 68, the height of Panel2.
    QCOMPARE(b->geometry(), QRect(left, 14, 40, 40));
    QCOMPARE(b->toolTip(), tip);
    QCOMPARE(b->isCheckable(), screenButton);
    // Compares two booleans, so one line covers both kinds of button: in the group for a screen
    // button, not in it for the others.
    QCOMPARE(b->group() == m_form->ScreenButtons, screenButton);
    QCOMPARE(b->isChecked(), name == "SBAdditif");
    QVERIFY(!b->icon().isNull());
}

void TestForm1::notebooksAndFirstScreen()
{
    // The two notebooks fill what the toolbar leaves: 480 + 152 = 632 across, and 68 + 385 = 453
    // down.
    QCOMPARE(m_form->NB->geometry(), QRect(0, 68, 480, 385));
    QCOMPARE(m_form->NBSB->geometry(), QRect(480, 68, 152, 385));
    // Six pages serve seven screens, because the additive and subtractive discs share Ecran1.
    // There is no Ecran4.
    for (const char* name : {"Ecran1", "Ecran2", "Ecran3", "Ecran5", "Ecran6", "Ecran7"})
        QVERIFY2(m_form->NB->page(name), name);
    for (const char* name : {"Défaut", "Ecran2", "Ecran3", "Ecran5", "Ecran6", "Ecran7"})
        QVERIFY2(m_form->NBSB->page(QString::fromUtf8(name)), name);
    // With the names checked above, the counts rule out any further page.
    QCOMPARE(m_form->NB->count(), 6);
    QCOMPARE(m_form->NBSB->count(), 6);

    QCOMPARE(m_form->EcranCourant, 1);
    QCOMPARE(m_form->NB->activePage(), QStringLiteral("Ecran1"));
    QCOMPARE(m_form->NBSB->activePage(), QStringLiteral("Défaut"));
    QCOMPARE(m_form->findChild<Memo*>("Memo1")->Text(), TexteAdditif);
    // The panels smaller at design now cover their pages.
    for (QWidget* panel : std::initializer_list<QWidget*>{m_form->Discs->panel(), m_form->AdditiveBeach->panel(),
                                                         m_form->Phosphors->panel()})
        QCOMPARE(panel->geometry(), QRect(0, 0, 480, 385));
    QCOMPARE(shapeColours(m_form->Discs->sliders()), (std::array<TColor, 3>{clRed, clLime, clBlue}));
    // The cursors come with the first show. showWithoutDefaultDrawing checks the opposite case,
    // where that show is cut short.
    QVERIFY(m_fakes.cursors.has(6));
    QVERIFY(m_fakes.cursors.has(7));
}

void TestForm1::switching_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("drawingPage");
    // Codes 1 and 4 expect the same two pages, so for the discs only the code and the checked
    // button tell the screens apart.
    QTest::addColumn<QString>("sidePage");
    QTest::newRow("additif") << "SBAdditif" << 1 << "Ecran1" << "Défaut";
    QTest::newRow("plage additive") << "SBPlageAdd" << 2 << "Ecran2" << "Ecran2";
    QTest::newRow("luminophores") << "SBLumino" << 3 << "Ecran3" << "Ecran3";
    QTest::newRow("soustractif") << "SBSoustractif" << 4 << "Ecran1" << "Défaut";
    QTest::newRow("plage soustractive") << "SBPlageSous" << 5 << "Ecran5" << "Ecran5";
    QTest::newRow("peindre") << "SBPeindre" << 6 << "Ecran6" << "Ecran6";
    QTest::newRow("nuancier") << "SBNuancier" << 7 << "Ecran7" << "Ecran7";
}

// From the chart, a screen far from the one wanted, to every screen.
void TestForm1::switching()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QFETCH(QString, drawingPage);
    QFETCH(QString, sidePage);
    // In the chart's own row both clicks land on the same button, so that row checks entering the
    // current screen again.
    QTest::mouseClick(button("SBNuancier"), Qt::LeftButton);
    QTest::mouseClick(button(qPrintable(name)), Qt::LeftButton);
    QCOMPARE(m_form->EcranCourant, code);
    QCOMPARE(m_form->NB->activePage(), drawingPage);
    QCOMPARE(m_form->NBSB->activePage(), sidePage);
    // The ids in the button group are the screen codes, so the checked id can be compared with the
    // code directly.
    QCOMPARE(m_form->ScreenButtons->checkedId(), code);
}

void TestForm1::switchingPaintsEachWidgetOnce_data()
{
    // Shares the rows; only the name column is fetched here.
    switching_data();
}

// A switch repaints the new pages, their controls and the two buttons, each of
// them once: at 4x a second paint of the pages costs more than a frame.
void TestForm1::switchingPaintsEachWidgetOnce()
{
    QFETCH(QString, name);
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QTest::mouseClick(button("SBNuancier"), Qt::LeftButton);
    // Lets the paints of the chart finish, so that they are not counted with those of the switch.
    QTest::qWait(50);
    // The press paints the button down; the switch comes at the release.
    QTest::mousePress(button(qPrintable(name)), Qt::LeftButton);
    QTest::qWait(50);
    // Created only now, after the paints of the press, so that the count starts at the release.
    const PaintCount paints;
    QTest::mouseRelease(button(qPrintable(name)), Qt::LeftButton);
    // Paint events are delivered by the event loop, so without this wait there would be nothing to
    // count.
    QTest::qWait(50);
    const std::map<QString, int> twice = paints.twice();
    QStringList names;
    for (const auto& [widget, count] : twice)
        names << QStringLiteral("%1 x%2").arg(widget).arg(count);
    QVERIFY2(twice.empty(), qPrintable(names.join(", ")));
}

void TestForm1::captureOfEachScreen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("surface");
    // The row counts travel beside the surface, which keeps its full height. The additive picture
    // has 385 rows, of which 385 - 17 = 368 are printed, while the clipboard has 20 rows blank.
    QTest::addColumn<int>("droppedByPrinting");
    QTest::addColumn<int>("blankOnClipboard");
    QTest::newRow("additif") << "SBAdditif" << "MPAddSous" << 0 << 0;
    QTest::newRow("plage additive") << "SBPlageAdd" << "MPPlageAdd" << 17 << 20;
    QTest::newRow("luminophores") << "SBLumino" << "MPLumino" << 0 << 0;
    QTest::newRow("soustractif") << "SBSoustractif" << "MPAddSous" << 0 << 0;
    QTest::newRow("plage soustractive") << "SBPlageSous" << "MPPlageSous" << 17 << 20;
    QTest::newRow("peindre, without the silver band") << "SBPeindre" << "ImageAPeindre" << 20 << 0;
    QTest::newRow("nuancier") << "SBNuancier" << "ImageNuancier" << 0 << 0;
}

// What output receives of the current screen: its own surface, viewed in
// place, with the rows that printing and the clipboard leave out.
void TestForm1::captureOfEachScreen()
{
    QFETCH(QString, name);
    QFETCH(QString, surface);
    QFETCH(int, droppedByPrinting);
    QFETCH(int, blankOnClipboard);
    QTest::mouseClick(button(qPrintable(name)), Qt::LeftButton);
    const Capture capture = m_form->currentScreen().capture();
    QCOMPARE(capture.surface.size(), QSize(480, 385));
    QCOMPARE(capture.rowsDroppedByPrinting, droppedByPrinting);
    QCOMPARE(capture.rowsBlankOnClipboard, blankOnClipboard);
    // A screen draws either on a panel or in an image control. findChild also matches the type, so
    // the wrong one of the two lookups gives null.
    auto* panel = m_form->findChild<TMyPanel*>(surface);
    auto* image = m_form->findChild<ImageControl*>(surface);
    QVERIFY(panel || image);
    const QImage shown = panel ? panel->surfaceImage() : imageOf(image->picture());
    // Compares addresses, not pixels: a copy with equal contents would fail. constBits() matters
    // here, since bits() could detach the image and give another address.
    QCOMPARE(capture.surface.constBits(), shown.constBits());
}

// Codes that no screen has name the chart, as the about box's return does.
void TestForm1::unknownCodeIsTheChart()
{
    // Set directly, with no screen entered, so only the lookup is tested. The values 0 and 8 lie
    // just outside the codes 1 to 7.
    m_form->EcranCourant = 0;
    QCOMPARE(m_form->currentScreen().code(), ecNuancier);
    m_form->EcranCourant = 8;
    QCOMPARE(m_form->currentScreen().code(), ecNuancier);
}

void TestForm1::discPanelWhiteWithInksAndBack()
{
    DiscScreen& d = *m_form->Discs;
    QTest::mouseClick(button("SBSoustractif"), Qt::LeftButton);
    QCOMPARE(d.panel()->Color(), clWhite);
    // Each ink takes the place of the light it absorbs: cyan for red, magenta for green, yellow
    // for blue.
    QCOMPARE(shapeColours(d.sliders()), (std::array<TColor, 3>{clAqua, clFuchsia, clYellow}));
    QCOMPARE(m_form->findChild<Memo*>("Memo1")->Text(), TexteSoustractif);

    QTest::mouseClick(button("SBAdditif"), Qt::LeftButton);
    QCOMPARE(d.panel()->Color(), clBlack);
    QCOMPARE(shapeColours(d.sliders()), (std::array<TColor, 3>{clRed, clLime, clBlue}));
    QCOMPARE(m_form->findChild<Memo*>("Memo1")->Text(), TexteAdditif);
}

void TestForm1::currentButtonEntersAgain_data()
{
    QTest::addColumn<QString>("name");
    // Both disc screens write in Memo1, so their rows differ only by the text expected there.
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("text");
    QTest::newRow("additif") << "SBAdditif" << "Memo1" << TexteAdditif;
    QTest::newRow("plage additive") << "SBPlageAdd" << "MemoE2" << TextePlageAdd;
    QTest::newRow("luminophores") << "SBLumino" << "MemoE3" << TexteLumino;
    QTest::newRow("soustractif") << "SBSoustractif" << "Memo1" << TexteSoustractif;
    QTest::newRow("plage soustractive") << "SBPlageSous" << "MemoE5" << TextePlageSous;
}

// The pupil's edits are replaced by the text when the screen is entered again.
void TestForm1::currentButtonEntersAgain()
{
    QFETCH(QString, name);
    QFETCH(QString, memo);
    QFETCH(QString, text);
    QTest::mouseClick(button(qPrintable(name)), Qt::LeftButton);
    auto* shown = m_form->findChild<Memo*>(memo);
    QVERIFY(shown);
    shown->SetText("griffonnage");
    // The button is checked already, so its state does not change and Qt emits no toggled signal.
    // Entering again has to hang on the click itself.
    QTest::mouseClick(button(qPrintable(name)), Qt::LeftButton);
    QVERIFY(button(qPrintable(name))->isChecked());
    QCOMPARE(shown->Text(), text);
}

void TestForm1::aboutBoxReturnsToScreen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("drawingPage");
    QTest::newRow("from the chart") << "SBNuancier" << 7 << "Ecran7";
    QTest::newRow("from the paint screen") << "SBPeindre" << 6 << "Ecran6";
    QTest::newRow("from the subtractive discs") << "SBSoustractif" << 4 << "Ecran1";
    QTest::newRow("from the phosphors") << "SBLumino" << 3 << "Ecran3";
}

void TestForm1::aboutBoxReturnsToScreen()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QFETCH(QString, drawingPage);
    QTest::mouseClick(button(qPrintable(name)), Qt::LeftButton);
    closeModalWhenShown();
    QTest::mouseClick(button("SBHelp"), Qt::LeftButton);

    // The global pointer must be null again once the box has closed.
    QCOMPARE(FrmSplash, nullptr);
    QVERIFY(m_form->isVisible());
    QCOMPARE(m_form->EcranCourant, code);
    QCOMPARE(m_form->ScreenButtons->checkedId(), code);
    QVERIFY(button(qPrintable(name))->isChecked());
    QCOMPARE(m_form->NB->activePage(), drawingPage);
    // Both disc screens use Ecran1, so the page name cannot show which one came back. The white
    // panel can.
    if (code == ecSoustractif)
        QCOMPARE(m_form->Discs->panel()->Color(), clWhite);
}

// The discs go back to their places, but the pupil's colouring stays, and
// nothing is read again for it: the default drawing may even be gone.
void TestForm1::aboutBoxResetsDiscsKeepsSlidersAndPainting()
{
    DiscScreen& d = *m_form->Discs;
    PaintScreen& p = *m_form->Painting;
    // A copy, taken before the drag, since the state changes with the disc.
    const Point start = d.state().CentreRouge;
    d.sliders().slider(1)->setValue(100);
    // The pupil drags the red disc away.
    d.MPAddSousMouseDown(MouseEvent{Qt::LeftButton, Qt::LeftButton, {}, start.x, start.y});
    // During a move no button changes, so the first field is NoButton and the held button stands
    // in the second. At the release it is the reverse.
    d.MPAddSousMouseMove(MouseEvent{Qt::NoButton, Qt::LeftButton, {}, start.x + 40, start.y + 30});
    d.MPAddSousMouseUp(MouseEvent{Qt::LeftButton, {}, {}, start.x + 40, start.y + 30});
    // Makes sure that the disc did move; otherwise the check after the about box would pass
    // without proving anything.
    QCOMPARE(d.state().CentreRouge, (Point{start.x + 40, start.y + 30}));
    // A drawing of the pupil's own, from elsewhere.
    const QTemporaryDir elsewhere;
    // A path other than the default one, so that pictureFile() can show which drawing was kept.
    const QString drawing = elsewhere.filePath(QStringLiteral("ailleurs.bmp"));
    QVERIFY(QFile::copy(ClownHidden::path(), drawing));
    p.startFrom(drawing);
    QTest::mouseClick(button("SBPeindre"), Qt::LeftButton);
    p.ImageAPeindreMouseDown(MouseEvent{Qt::LeftButton, {}, {}, 240, 100});
    p.ImageAPeindreMouseDown(MouseEvent{Qt::LeftButton, {}, {}, 150, 300});  // pot 4
    p.sliders().slider(0)->setValue(30);
    // Taken after the last change to the painting and held by value, to compare with the picture
    // after the box closes.
    const Picture painted = p.image()->picture();
    // Hidden only now, since init's window needed the drawing. A later attempt to read it would
    // fail, and an error reported for it would make cleanup fail.
    const ClownHidden hidden;

    closeModalWhenShown();
    QTest::mouseClick(button("SBHelp"), Qt::LeftButton);

    QCOMPARE(d.state().CentreRouge.x, start.x);
    QCOMPARE(d.state().CentreRouge.y, start.y);
    QCOMPARE(d.sliders().position(1), 100);
    // The discs' remembered position has to agree with the slider, or the two would be out of step
    // after the return.
    QCOMPARE(d.state().AnciennePosV, 100);
    QCOMPARE(p.pictureFile(), drawing);
    QCOMPARE(p.currentPot(), 4);
    QVERIFY(p.image()->picture() == painted);
    // One step in all for a click in the drawing, a pot picked and a slider moved; the trip
    // neither adds to it nor loses it.
    QCOMPARE(p.undoableSteps(), std::size_t(1));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Prismela"));
    QVERIFY(m_fakes.cursors.has(7));
}

void TestForm1::aboutBoxRoundTripsHoldNoDrawings_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"SBAdditif", "SBPlageAdd", "SBLumino", "SBSoustractif", "SBPlageSous", "SBPeindre", "SBNuancier"})
        QTest::newRow(name) << name;
}

// However often the pupil looks at the about box, the paint picture holds at
// most the one drawing of its first build until the page is opened.
void TestForm1::aboutBoxRoundTripsHoldNoDrawings()
{
    QFETCH(QString, name);
    QTest::mouseClick(button(qPrintable(name)), Qt::LeftButton);
    // Many trips, so that even one drawing kept per trip would go far beyond the limit of one.
    for (int trip = 0; trip < 100; ++trip) {
        // Queued before the call below, which returns only when the box has closed; the box's
        // event loop then fires it. With closeModalWhenShown each trip would wait about 20 ms, or
        // 2 s for a row.
        QTimer::singleShot(0, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        m_form->SBHelpClick();
    }
    QVERIFY2(m_form->Painting->image()->heldDrawings() <= 1,
             qPrintable(QString::number(m_form->Painting->image()->heldDrawings())));
}

// The missing drawing is reported, the window shows, and the steps after the
// paint picture are skipped: no lights on the shapes, no cursors installed.
void TestForm1::showWithoutDefaultDrawing()
{
    // Drops the window that init showed with the drawing in place. The file is hidden before the
    // next one is built, so neither its construction nor its show can read it.
    m_form.reset();
    const ClownHidden hidden;
    makeForm();
    // Marker colours: a complete show sets red, lime and blue, so finding these afterwards proves
    // that the step was skipped.
    m_form->Discs->setShapeColours({clAqua, clFuchsia, clYellow});
    m_form->show();

    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors.first().contains("clown.bmp"), qPrintable(m_errors.first()));
    // The error was expected; left in the list it would make cleanup fail.
    m_errors.clear();
    QVERIFY(m_form->isVisible());
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Prismela"));
    QCOMPARE(m_form->EcranCourant, 1);
    QCOMPARE(shapeColours(m_form->Discs->sliders()), (std::array<TColor, 3>{clAqua, clFuchsia, clYellow}));
    // Meaningful only because makeForm emptied the table that init's window had filled.
    QVERIFY(!m_fakes.cursors.has(6));
    QVERIFY(!m_fakes.cursors.has(7));
}

// A picture refused after a click on "Chager une image" ends that click's
// handler and is shown once; the error never travels through Qt's delivery of
// the click, whose clean-up would then be skipped (the sanitizer run finds
// what it leaves behind).
void TestForm1::refusedPictureStopsAtTheClick_data()
{
    QTest::addColumn<QByteArray>("bytes");  // null: no such file
    QTest::addColumn<QString>("reason");
    // In the BMP layout bytes 28 and 29 hold the bits per pixel, low byte first, so they read as 1
    // here. The file still starts with "xx" where a bitmap has "BM".
    QByteArray notABitmap(40, 'x');
    notABitmap[28] = 1;
    notABitmap[29] = 0;
    QTest::newRow("cannot be opened") << QByteArray() << "Fichier introuvable";
    QTest::newRow("not a valid bitmap") << notABitmap << "Image bitmap incorrecte";
}

void TestForm1::refusedPictureStopsAtTheClick()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    // Turns such a warning into a failure, even if every check below passes.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("crossed Qt's event delivery")));
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("refusee.bmp"));
    // Null, not merely empty: in that row nothing is written and the path names no file.
    if (!bytes.isNull()) {
        // The file closes at the end of this block, so its bytes are on disk before the window
        // reads them.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Stands in for the pupil's choice in the file dialog. The path is captured by value, because
    // the fake outlives this function.
    m_fakes.files.openAnswer = [path](const QString&, const QString&) { return path; };
    // Runs on a failed check too, so that no later test is given the path of a deleted directory.
    const auto forgetAnswer = qScopeGuard([this] { m_fakes.files.openAnswer = {}; });

    QTest::mouseClick(button("SBPeindre"), Qt::LeftButton);
    QTest::mouseClick(m_form->findChild<QPushButton*>("BtnCharger"), Qt::LeftButton);

    // Exactly one: the error is neither lost nor reported again further up.
    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors.first().contains(reason), qPrintable(m_errors.first()));
    QVERIFY2(m_errors.first().contains(path), qPrintable(m_errors.first()));
    m_errors.clear();
    // The refusal leaves the pupil on the paint screen.
    QCOMPARE(m_form->EcranCourant, int(ecPeindre));
}

// The order matters: the application reports to the fakes and the tests build widgets, so the
// fakes come first and the application second. Destruction runs the other way, and the fakes go
// last.
int main(int argc, char** argv)
{
    FakeServices fakes;
    Application app(argc, argv, fakes.errors);
    TestForm1 test(fakes);
    return QTest::qExec(&test, argc, argv);
}

#include "test_form1.moc"
