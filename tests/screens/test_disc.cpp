/*
 * Drives the disc screen without its main window: synthetic mouse events and slider changes go in,
 * and pixels, centres, labels and the cursor are read back. A fixture builds the screen on two
 * bare pages, places the discs and paints once, so a test starts from a known picture. Many tests
 * then rest on one rule: the surface, updated step by step by drags and sliders, must equal what a
 * full repaint draws from the same state. Changing the fixture's screen code in mid-test stands
 * for switching screens.
 */
#include "platform/QtSurface.h"
#include "screens/DiscScreen.h"
#include "tests/FakeServices.h"
#include "tests/PaintedRegion.h"
#include "tests/screens/FocusChain.h"

#include <QLayout>
#include <QPaintEvent>
#include <QRandomGenerator>
#include <QTest>

#include <functional>
#include <memory>

using namespace prismela;

namespace {

// Expected pixels and picks follow from these centres and the radius of 105. Green and blue lie
// 105 apart on one row and so overlap, while red is about 226 from green, more than two radii, and
// stands clear. Green's centre also falls exactly on the edge of blue's square, which counts as
// outside, so a press there takes green although blue goes first in the pick.
constexpr Point kStartRed{110, 110};
constexpr Point kStartBlue{370, 275};
constexpr Point kStartGreen{265, 275};

// The disc screen on its two pages, laid out as the main window shows it.
struct DiscFixture {
    // The colour and the centres must be set before the repaint, which draws the first picture
    // from them. A subtractive screen needs the white ground and the additive one the black.
    explicit DiscFixture(int code = ecAdditif) : screenCode(code)
    {
        // A shape of its own, so that the tests can tell cursor 6 from the arrow.
        fakes.cursors.install(6, QCursor(Qt::SizeAllCursor));
        panel->resize(480, 385);
        panel->SetColor(screenCode == ecSoustractif ? clWhite : clBlack);
        screen.placeDiscs();
        panel->Repaint();
    }

    // Reads the surface as it stands, without a repaint, so leftovers of a partial redraw show up.
    // Colours hold red in the lowest byte: 0x0000FF is red and 0xFF0000 is blue.
    TColor pixel(Point p) const { return panel->canvas().Pixel(p.x, p.y); }
    Picture surface() const { return pictureOf(panel->surfaceImage()); }
    // What a full repaint draws from the state as it is now.
    Picture repainted()
    {
        // Replaces whatever the partial redraws had left on the panel, so a test that still needs
        // the earlier surface must take it before this call.
        panel->Repaint();
        return surface();
    }
    // Channels count red, green, blue from 0. The disc numbers in the state go differently: red is
    // 1 and blue is 2.
    QScrollBar* slider(int channel) const { return screen.sliders().slider(channel); }
    QString label(int channel) const { return screen.sliders().label(channel)->text(); }

    // The left button is given both as the one that changed and as the one held, with no
    // modifiers; the helper serves presses, moves and releases alike.
    MouseEvent at(int x, int y) const { return {Qt::LeftButton, Qt::LeftButton, {}, x, y}; }
    // Makes a single move step between press and release. The disc shifts by the difference of the
    // two points, so it lands with its centre on the second point only if it was grabbed by its
    // centre.
    void drag(Point from, Point to)
    {
        screen.MPAddSousMouseDown(at(from.x, from.y));
        screen.MPAddSousMouseMove(at(to.x, to.y));
        screen.MPAddSousMouseUp(at(to.x, to.y));
    }

    // Member order matters here: the screen's initialiser uses the fakes, both pages and the
    // screen code, and the panel pointer is fetched from the screen, so each has to be declared
    // after what it needs.
    test::FakeServices fakes;
    QWidget drawingPage;
    QWidget sidePage;
    int screenCode;
    // The lambda reads the code afresh at each call, which lets a test change screenCode and have
    // the screen see it at once. It captures this, so the fixture must stay where it was built.
    DiscScreen screen{&drawingPage, &sidePage, ScreenContext{[this] { return screenCode; }, {}, fakes.services()}};
    TMyPanel* panel = screen.panel();
};

Point offset(Point p, int dx, int dy)
{
    return {p.x + dx, p.y + dy};
}

// The box a disc of the starting layout is drawn in.
QRect discBox(Point centre)
{
    return {centre.x - 105, centre.y - 105, 210, 210};
}

}  // namespace

// Lets QTest carry a Point in a data column. It has to stand at global scope, outside the unnamed
// namespace, and before the first column of that type.
Q_DECLARE_METATYPE(Point)

class TestDisc : public QObject {
    Q_OBJECT
private slots:
    void sidePage()
    {
        DiscFixture f;
        f.sidePage.resize(152, 385);
        // The page is never shown, so the layout is made to apply the new size now instead of
        // waiting for an event.
        f.sidePage.layout()->activate();
        QCOMPARE(f.sidePage.findChild<QWidget*>("Panel1")->geometry(), f.sidePage.rect());
        // isHidden tells of a widget hidden explicitly. On a page that is not shown, isVisible
        // would be false for the other children too and prove nothing.
        QVERIFY(f.sidePage.findChild<QScrollBar*>("UnSB")->isHidden());
        QVERIFY(!f.screen.sliders().coupling()->isChecked());
        QCOMPARE(f.screen.sliders().coupling()->text(), QStringLiteral("Coupler RVB"));
        // The hidden scroll bar is listed as well, because the focus chain keeps hidden widgets.
        const QList<QWidget*> tabOrder = {f.slider(0), f.slider(1), f.slider(2), f.sidePage.findChild<Memo*>("Memo1"),
                                          f.screen.sliders().coupling(), f.sidePage.findChild<QScrollBar*>("UnSB")};
        QCOMPARE(tabSequence(tabOrder), tabOrder);
    }

    void startingLayout()
    {
        DiscFixture f;
        QCOMPARE(f.screen.state().Rayon, 105);
        QCOMPARE(f.screen.state().CentreRouge, kStartRed);
        QCOMPARE(f.screen.state().CentreBleu, kStartBlue);
        QCOMPARE(f.screen.state().CentreVert, kStartGreen);
        QCOMPARE(f.screen.state().DisqueSaisi, false);
    }

    // A drag step and a slider change paint again the boxes of the disc
    // drawn, not the whole panel.
    void paintsOnlyTheChangedDiscs_data()
    {
        using Change = std::function<void(DiscFixture&)>;
        QTest::addColumn<Change>("change");
        QTest::addColumn<QRegion>("painted");
        // The disc stays grabbed, since only the step itself is measured. Its boxes (5, 5, 210,
        // 210) and (12, 8, 210, 210) unite to the bounding rectangle (5, 5, 217, 213), including
        // the corners that neither box covers.
        QTest::newRow("drag step") << Change([](DiscFixture& f) {
            f.screen.MPAddSousMouseDown(f.at(kStartRed.x, kStartRed.y));
            f.screen.MPAddSousMouseMove(f.at(kStartRed.x + 7, kStartRed.y + 3));
        }) << QRegion(discBox(kStartRed).united(discBox(offset(kStartRed, 7, 3))));
        QTest::newRow("slider change") << Change([](DiscFixture& f) { f.slider(kChannelBlue)->setValue(100); })
                                       << QRegion(discBox(kStartBlue));
    }
    void paintsOnlyTheChangedDiscs()
    {
        QFETCH(std::function<void(DiscFixture&)>, change);
        QFETCH(QRegion, painted);
        DiscFixture f;
        f.panel->move(0, 0);
        f.drawingPage.resize(480, 385);
        PaintedRegion region;
        f.panel->installEventFilter(&region);
        f.drawingPage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.drawingPage));
        // The first exposure paints the whole panel. That has to be over before the record is
        // cleared, or it would be counted as part of the change.
        QTRY_COMPARE(region.painted, QRegion(f.panel->rect()));
        region.painted = {};
        change(f);
        // Paint events arrive through the event loop after the change has returned, so the test
        // waits for one before it compares.
        QTRY_VERIFY(!region.painted.isEmpty());
        QCOMPARE(region.painted, painted);
    }

    void startingPicture_data()
    {
        QTest::addColumn<int>("screenCode");
        QTest::addColumn<Point>("where");
        QTest::addColumn<TColor>("colour");
        // The first point is 60 from green's centre and 165 from blue's, so in green alone; the
        // overlap point is 52 from green's and 53 from blue's; the third mirrors the first for
        // blue.
        const Point greenOnly = offset(kStartGreen, -60, 0);
        const Point overlap = offset(kStartGreen, 52, 0);
        const Point blueOnly = offset(kStartBlue, 60, 0);
        const Point background{470, 10};
        QTest::newRow("black: red alone") << int(ecAdditif) << kStartRed << TColor(0x0000FF);
        QTest::newRow("black: green") << int(ecAdditif) << greenOnly << TColor(0x00FF00);
        QTest::newRow("black: blue") << int(ecAdditif) << blueOnly << TColor(0xFF0000);
        QTest::newRow("black: green and blue make cyan") << int(ecAdditif) << overlap << TColor(0xFFFF00);
        QTest::newRow("black: background") << int(ecAdditif) << background << clBlack;
        QTest::newRow("white: red slider's disc is cyan") << int(ecSoustractif) << kStartRed << TColor(0xFFFF00);
        QTest::newRow("white: green slider's is magenta") << int(ecSoustractif) << greenOnly << TColor(0xFF00FF);
        QTest::newRow("white: blue slider's is yellow") << int(ecSoustractif) << blueOnly << TColor(0x00FFFF);
        QTest::newRow("white: magenta and yellow make red") << int(ecSoustractif) << overlap << TColor(0x0000FF);
        QTest::newRow("white: background") << int(ecSoustractif) << background << clWhite;
    }
    void startingPicture()
    {
        QFETCH(int, screenCode);
        QFETCH(Point, where);
        QFETCH(TColor, colour);
        DiscFixture f(screenCode);
        QCOMPARE(f.pixel(where), colour);
    }

    void sliderRecoloursItsDisc_data()
    {
        QTest::addColumn<int>("screenCode");
        QTest::addColumn<TColor>("colour");
        // Position 128 is 0x80 of red light on black. On white the disc takes away that much red:
        // 255 - 128 = 127, or 0x7F, with green and blue left full.
        QTest::newRow("black") << int(ecAdditif) << TColor(0x000080);
        QTest::newRow("white") << int(ecSoustractif) << TColor(0xFFFF7F);
    }
    void sliderRecoloursItsDisc()
    {
        QFETCH(int, screenCode);
        QFETCH(TColor, colour);
        DiscFixture f(screenCode);
        f.slider(0)->setValue(128);
        QCOMPARE(f.label(0), QStringLiteral("50%"));
        QCOMPARE(f.pixel(kStartRed), colour);
        QCOMPARE(f.screen.state().AnciennePosR, 128);
        QCOMPARE(f.label(1), QStringLiteral("100%"));
        QVERIFY(f.surface() == f.repainted());
    }

    void sliderOnAnotherScreenOnlyWritesTheLabel()
    {
        DiscFixture f;
        const Picture before = f.surface();
        // While the code names neither disc screen, a slider may write its label but must leave
        // the surface alone. The label rounds: 40 of 255 is 15.7, shown as 16%.
        f.screenCode = ecLumino;
        f.slider(2)->setValue(40);
        QCOMPARE(f.label(2), QStringLiteral("16%"));
        QVERIFY(f.surface() == before);

        // Back on the discs: the repaint draws the new position, and the next
        // move must erase that one, not the position seen before leaving.
        f.screenCode = ecAdditif;
        f.panel->Repaint();
        f.slider(2)->setValue(200);
        QCOMPARE(f.pixel(offset(kStartBlue, 60, 0)), TColor(200) << 16);
        QVERIFY(f.surface() == f.repainted());
    }

    void pickTest_data()
    {
        QTest::addColumn<Point>("press");
        QTest::addColumn<int>("discNumber");
        QTest::addColumn<Qt::CursorShape>("cursor");
        // A press is tested against the square around the disc, the cursor against the circle. At
        // (100, 100) from the centre both offsets are below 105, so the disc is grabbed, but the
        // distance is about 141, so the cursor stays an arrow.
        QTest::newRow("corner of the square, off the disc")
            << offset(kStartBlue, 100, 100) << 2 << Qt::ArrowCursor;
        QTest::newRow("on the rim is outside") << offset(kStartBlue, 105, 0) << 0 << Qt::ArrowCursor;
        QTest::newRow("just inside the rim") << offset(kStartBlue, 104, 0) << 2 << Qt::SizeAllCursor;
        QTest::newRow("centre of red") << kStartRed << 1 << Qt::SizeAllCursor;
        QTest::newRow("empty background") << Point{470, 10} << 0 << Qt::ArrowCursor;
    }
    void pickTest()
    {
        QFETCH(Point, press);
        QFETCH(int, discNumber);
        QFETCH(Qt::CursorShape, cursor);
        DiscFixture f;
        const Picture before = f.surface();
        // Every button grabs.
        f.screen.MPAddSousMouseDown({Qt::RightButton, Qt::RightButton, {}, press.x, press.y});
        QCOMPARE(f.screen.state().DisqueSaisi, discNumber != 0);
        if (discNumber != 0)
            QCOMPARE(f.screen.state().NumDisque, discNumber);
        // The move repeats the press point, so a grabbed disc stays put and the cursor is judged
        // at the same offset from its centre.
        f.screen.MPAddSousMouseMove({Qt::NoButton, Qt::RightButton, {}, press.x, press.y});
        QCOMPARE(f.panel->cursor().shape(), cursor);
        // A move without a grab changes nothing on the surface.
        if (discNumber == 0)
            QVERIFY(f.surface() == before);
    }

    void overlappingSquares_data()
    {
        QTest::addColumn<Point>("red");
        QTest::addColumn<Point>("blue");
        QTest::addColumn<Point>("green");
        QTest::addColumn<int>("discNumber");
        // Far outside the panel and out of reach of the press, so each row leaves just two discs
        // competing.
        const Point far{2000, 2000};
        // Blue is drawn over red, and green over blue, yet the pick goes the
        // other way round.
        QTest::newRow("red over blue") << Point{200, 200} << Point{250, 220} << far << 1;
        QTest::newRow("blue over green") << far << Point{200, 200} << Point{250, 220} << 2;
        QTest::newRow("red over green") << Point{200, 200} << far << Point{250, 220} << 1;
    }
    void overlappingSquares()
    {
        QFETCH(Point, red);
        QFETCH(Point, blue);
        QFETCH(Point, green);
        QFETCH(int, discNumber);
        DiscFixture f;
        // Each grabbed by its centre, green first: there no disc that takes
        // precedence over it lies yet.
        f.drag(kStartGreen, green);
        f.drag(kStartBlue, blue);
        f.drag(kStartRed, red);
        QCOMPARE(f.screen.state().CentreVert, green);
        QCOMPARE(f.screen.state().CentreBleu, blue);
        QCOMPARE(f.screen.state().CentreRouge, red);
        f.panel->Repaint();
        // Midway between (200, 200) and (250, 220), and so within 25 of both centres along each
        // axis: either disc could be taken and precedence alone decides.
        f.screen.MPAddSousMouseDown(f.at(225, 210));
        QCOMPARE(f.screen.state().NumDisque, discNumber);
    }

    void dragKeepsTheGrabOffset()
    {
        DiscFixture f;
        // Grabbed 20 right of the centre and moved by (30, -10), red must end at (140, 100). Had
        // it snapped its centre to the pointer, it would be at (160, 100).
        const Point grab = offset(kStartRed, 20, 0);
        f.drag(grab, offset(grab, 30, -10));
        QCOMPARE(f.screen.state().CentreRouge, offset(kStartRed, 30, -10));
        QCOMPARE(f.screen.state().DisqueSaisi, false);
        QCOMPARE(f.pixel(offset(kStartRed, 30, -10)), TColor(0x0000FF));
        QVERIFY(f.surface() == f.repainted());
    }

    void panelEventsReachTheHandlers()
    {
        DiscFixture f;
        const QPoint grab(kStartRed.x + 20, kStartRed.y);
        QTest::mousePress(f.panel, Qt::MiddleButton, {}, grab);
        QVERIFY(f.screen.state().DisqueSaisi);
        // As in a real move under a held button, no button changes and the middle one is reported
        // as held. sendEvent delivers it before returning, so the release comes after it.
        QMouseEvent move(QEvent::MouseMove, QPointF(grab + QPoint(30, -10)), QPointF(), Qt::NoButton,
                         Qt::MiddleButton, {});
        QCoreApplication::sendEvent(f.panel, &move);
        QTest::mouseRelease(f.panel, Qt::MiddleButton, {}, grab + QPoint(30, -10));
        QVERIFY(!f.screen.state().DisqueSaisi);
        QCOMPARE(f.screen.state().CentreRouge, offset(kStartRed, 30, -10));
    }

    void draggedAcrossAnotherAndBackLeavesNoTrace_data()
    {
        QTest::addColumn<int>("screenCode");
        QTest::newRow("black") << int(ecAdditif);
        QTest::newRow("white") << int(ecSoustractif);
    }
    void draggedAcrossAnotherAndBackLeavesNoTrace()
    {
        QFETCH(int, screenCode);
        DiscFixture f(screenCode);
        const Picture start = f.surface();
        // Green, grabbed at its centre, travels over the red disc and back.
        f.screen.MPAddSousMouseDown(f.at(kStartGreen.x, kStartGreen.y));
        // The last step puts green's centre at (115, 110), almost on red's at (110, 110), so the
        // point (130, 130) read below lies inside both discs.
        for (int step = 1; step <= 15; ++step)
            f.screen.MPAddSousMouseMove(f.at(kStartGreen.x - 10 * step, kStartGreen.y - 11 * step));
        // Red and green lights make yellow where they meet; on white the inks make blue.
        const TColor mixture = screenCode == ecAdditif ? TColor(0x00FFFF) : TColor(0xFF0000);
        QCOMPARE(f.pixel(offset(kStartRed, 20, 20)), mixture);
        for (int step = 14; step >= 0; --step)
            f.screen.MPAddSousMouseMove(f.at(kStartGreen.x - 10 * step, kStartGreen.y - 11 * step));
        f.screen.MPAddSousMouseUp(f.at(kStartGreen.x, kStartGreen.y));
        QVERIFY(f.surface() == start);
    }

    void discDraggedOutOfReach()
    {
        DiscFixture f;
        // The disc now ends at x = -95, wholly left of the panel. It is kept there, not clamped,
        // and a press at the left edge, 200 from its centre, misses it.
        f.drag(kStartRed, {-200, 110});
        QCOMPARE(f.screen.state().CentreRouge, (Point{-200, 110}));
        f.screen.MPAddSousMouseDown(f.at(0, 110));
        QVERIFY(!f.screen.state().DisqueSaisi);
        // Far away, the cursor test must still answer without overflowing.
        f.drag(kStartBlue, {-60000, -60000});
        // The pointer is now 90000 from blue's centre along each axis, and 90000 squared is 8.1
        // billion, beyond a 32-bit int.
        f.screen.MPAddSousMouseMove({Qt::NoButton, {}, {}, 30000, 30000});
        QCOMPARE(f.panel->cursor().shape(), Qt::ArrowCursor);
        f.screen.placeDiscs();
        QCOMPARE(f.screen.state().CentreRouge, kStartRed);
        QCOMPARE(f.screen.state().CentreBleu, kStartBlue);
    }

    void couplingMovesAllThree()
    {
        DiscFixture f;
        // Coupling by itself moves no slider; the others follow only once one of them changes.
        f.screen.sliders().coupling()->setChecked(true);
        QCOMPARE(f.slider(0)->value(), 255);
        f.slider(1)->setValue(100);
        for (int channel = 0; channel < 3; ++channel) {
            QCOMPARE(f.slider(channel)->value(), 100);
            QCOMPARE(f.label(channel), QStringLiteral("39%"));
        }
        QCOMPARE(f.pixel(kStartRed), TColor(100));
        QCOMPARE(f.pixel(offset(kStartGreen, -60, 0)), TColor(100) << 8);
        QCOMPARE(f.pixel(offset(kStartBlue, 60, 0)), TColor(100) << 16);
        QVERIFY(f.surface() == f.repainted());
    }

    void interruptedDragStaysConsistent_data()
    {
        QTest::addColumn<bool>("repaint");
        QTest::newRow("another disc's slider moves") << false;
        QTest::newRow("the panel repaints") << true;
    }
    void interruptedDragStaysConsistent()
    {
        // Both leave CentreCourant and the brush on another disc, which the
        // next drag step must not erase in the grabbed one's place.
        QFETCH(bool, repaint);
        DiscFixture f;
        f.screen.MPAddSousMouseDown(f.at(kStartRed.x, kStartRed.y));
        f.screen.MPAddSousMouseMove(f.at(kStartRed.x + 10, kStartRed.y));
        if (repaint)
            f.panel->Repaint();
        else
            f.slider(1)->setValue(90);
        // The pointer is 20 right and 5 below the press, which must be red's whole shift from its
        // start: the interruption may neither lose the first step nor count it twice.
        f.screen.MPAddSousMouseMove(f.at(kStartRed.x + 20, kStartRed.y + 5));
        f.screen.MPAddSousMouseUp(f.at(kStartRed.x + 20, kStartRed.y + 5));
        QCOMPARE(f.screen.state().CentreRouge, offset(kStartRed, 20, 5));
        QCOMPARE(f.screen.state().CentreVert, kStartGreen);
        QVERIFY(f.surface() == f.repainted());
    }

    void liveSurfaceMatchesARepaint_data()
    {
        QTest::addColumn<quint32>("seed");
        // A fixed seed yields the same random numbers on each run, and the row's name tells which
        // seed failed.
        for (quint32 seed : {1u, 2u, 3u, 4u, 5u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void liveSurfaceMatchesARepaint()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        DiscFixture f;
        for (int action = 0; action < 60; ++action) {
            // Sliders own two of the five cases and so come up twice as often as each other
            // action.
            switch (random.bounded(5)) {
            case 0: {  // a drag from somewhere, possibly on nothing
                const Point from{random.bounded(480), random.bounded(385)};
                f.screen.MPAddSousMouseDown(f.at(from.x, from.y));
                // One to five steps, which may go up to 100 pixels outside the panel, so discs
                // also get cut off by its edges.
                for (int step = 0, steps = random.bounded(1, 6); step < steps; ++step)
                    f.screen.MPAddSousMouseMove(f.at(random.bounded(-100, 580), random.bounded(-100, 485)));
                // About half of the drags are left unreleased, so that slider changes, repaints
                // and screen switches also happen with a disc in hand.
                if (random.bounded(2))
                    f.screen.MPAddSousMouseUp(f.at(0, 0));
                break;
            }
            case 1:
            case 2:
                f.slider(random.bounded(3))->setValue(random.bounded(1, 256));
                break;
            case 3:
                f.screen.sliders().coupling()->setChecked(random.bounded(2));
                break;
            case 4: {  // to the other disc screen, the way the main window switches
                // Code and ground colour change together before the repaint; otherwise the discs
                // of one mixture would be drawn on the other's ground.
                f.screenCode = f.screenCode == ecAdditif ? ecSoustractif : ecAdditif;
                f.panel->SetColor(f.screenCode == ecAdditif ? clBlack : clWhite);
                f.panel->Repaint();
                break;
            }
            }
        }
        // Ends a drag that the last actions may have left open, before the surface is compared
        // with a full repaint.
        f.screen.MPAddSousMouseUp(f.at(0, 0));
        QVERIFY(f.surface() == f.repainted());
    }
};

QTEST_MAIN(TestDisc)
#include "test_disc.moc"
