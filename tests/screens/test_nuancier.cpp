/*
 * Checks the colour chart end to end: the table of entries, the cells painted from it, and the
 * gauges, label and chosen colour that answer the mouse and the gamma slider. `init` builds two
 * plain pages, gives them to a ChartScreen and has it draw. The tests then move the slider or call
 * the mouse handlers directly with made-up events, and compare table entries, picture pixels and
 * control values. `main` must set the locale before the application exists, since the label's
 * decimal comma depends on it.
 */
#include "components/TGauge.h"
#include "screens/ChartScreen.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace prismela;

namespace {

using Levels = QList<int>;

MouseEvent mouseAt(int x, int y, Qt::MouseButton button = Qt::NoButton)
{
    MouseEvent m;
    m.button = button;
    m.x = x;
    m.y = y;
    return m;
}

}  // namespace

class TestNuancier : public QObject {
    Q_OBJECT

    // Each test starts on fresh pages, with the chart drawn at the start gamma.
    std::unique_ptr<QWidget> drawingPage;
    std::unique_ptr<QWidget> sidePage;
    std::unique_ptr<ChartScreen> screen;

    // A control of the chart's pages, by its name.
    template <typename Control>
    Control* named(const char* name) const
    {
        // findChild goes down the whole tree under the page and matches both type and object name.
        // The result is null when neither page has such a control.
        auto* control = drawingPage->findChild<Control*>(QString::fromLatin1(name));
        return control ? control : sidePage->findChild<Control*>(QString::fromLatin1(name));
    }
    ImageControl* chart() const { return named<ImageControl>("ImageNuancier"); }
    QScrollBar* gammaSlider() const { return named<QScrollBar>("SbGamma"); }
    QLabel* gammaLabel() const { return named<QLabel>("LblGamma"); }
    TGauge* gauge(const char* name) const { return named<TGauge>(name); }

private slots:
    void init()
    {
        drawingPage = std::make_unique<QWidget>();
        drawingPage->resize(480, 385);
        sidePage = std::make_unique<QWidget>();
        sidePage->resize(152, 385);
        screen = std::make_unique<ChartScreen>(drawingPage.get(), sidePage.get());
        screen->InitNuancier();
    }

    void cleanup()
    {
        // The screen was built on raw pointers to the two pages, so it goes first.
        screen.reset();
        sidePage.reset();
        drawingPage.reset();
    }

    void levelsFollowTheGamma_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<Levels>("levels");
        // Expected level n is 255 * ((255 - 28n) / 255)^(1 / gamma), rounded, with gamma =
        // position / 100. For n = 9 the base is 3: gamma 2 gives 255 * sqrt(3 / 255) = 27.66, so
        // 28, and gamma 3 gives 58. At gamma 0.01 the exponent is 100 and even 227 falls to 0.
        QTest::newRow("gamma 1.00 keeps the levels") << 100 << Levels{255, 227, 199, 171, 143, 115, 87, 59, 31, 3};
        QTest::newRow("gamma 2.00 at start") << 200 << Levels{255, 241, 225, 209, 191, 171, 149, 123, 89, 28};
        QTest::newRow("gamma 3.00") << 300 << Levels{255, 245, 235, 223, 210, 196, 178, 157, 126, 58};
        QTest::newRow("gamma 0.01 leaves only the full level") << 1 << Levels{255, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    }
    void levelsFollowTheGamma()
    {
        QFETCH(int, position);
        QFETCH(Levels, levels);
        gammaSlider()->setValue(position);
        // A scroll bar signals nothing when set to the value it already has, so the table is
        // recomputed by a direct call whatever the row's position.
        screen->CalculeNuancier();
        // Within a family, entry 1 + 10 * i + j holds outer step i and inner step j. At n = 3 the
        // lines below read entries 4, 31, 131 and 204.
        for (int n = 0; n < 10; ++n) {
            // The inner index steps the first family's green, the outer its red;
            // the other families keep their own primary full.
            QCOMPARE(screen->tableEntry(1 + n), rgb(255, levels[n], 255));
            QCOMPARE(screen->tableEntry(1 + 10 * n), rgb(levels[n], 255, 255));
            QCOMPARE(screen->tableEntry(101 + 10 * n), rgb(255, 255, levels[n]));
            QCOMPARE(screen->tableEntry(201 + n), rgb(levels[n], 255, 255));
        }
    }

    void familiesEndOnTheirPrimary_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<TColor>("colour");
        QTest::newRow("1") << 1 << clWhite;
        QTest::newRow("101") << 101 << clWhite;
        QTest::newRow("201") << 201 << clWhite;
        // Entry 100 is 1 + 10 * 9 + 9, the last step on both indices, so its two fading channels
        // are at the start gamma's lowest level, 28.
        QTest::newRow("100 blue") << 100 << rgb(28, 28, 255);
        QTest::newRow("200 red") << 200 << rgb(255, 28, 28);
        QTest::newRow("300 green") << 300 << rgb(28, 255, 28);
    }
    void familiesEndOnTheirPrimary()
    {
        QFETCH(int, k);
        QFETCH(TColor, colour);
        QCOMPARE(screen->tableEntry(k), colour);
    }

    // A point inside the part of a cell that the cells drawn after it leave
    // visible: the first cells show a quarter, the others of index 0 a half.
    void cellsShowTheirEntry_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("k");
        // The corners in the names explain the points. (237,195) lies in cell 1, above cell 2,
        // which begins at y = 201, and right of cell 11, whose edge at that height is near x =
        // 232.
        QTest::newRow("sector 1 first cell (240,192)(250,210)(230,210)(219,192)") << QPoint(237, 195) << 1;
        QTest::newRow("sector 1 second cell (245,201)(255,219)(235,219)(224,201)") << QPoint(245, 210) << 2;
        QTest::newRow("sector 1 second row (230,192)(240,210)(220,210)(209,192)") << QPoint(225, 195) << 11;
        QTest::newRow("sector 1 last cell") << QPoint(142, 354) << 100;
        QTest::newRow("sector 2 first cell (240,192)(250,174)(261,192)(250,210)") << QPoint(245, 190) << 101;
        QTest::newRow("sector 2 second cell") << QPoint(252, 207) << 102;
        QTest::newRow("sector 2 second row") << QPoint(250, 185) << 111;
        QTest::newRow("sector 2 last cell") << QPoint(420, 192) << 200;
        QTest::newRow("sector 3 first cell (240,192)(219,192)(230,174)(250,174)") << QPoint(237, 189) << 201;
        QTest::newRow("sector 3 second cell") << QPoint(222, 188) << 202;
        QTest::newRow("sector 3 second row") << QPoint(244, 175) << 211;
        QTest::newRow("sector 3 last cell") << QPoint(142, 30) << 300;
    }
    void cellsShowTheirEntry()
    {
        QFETCH(QPoint, at);
        QFETCH(int, k);
        QCOMPARE(chart()->picture().pixel(at.x(), at.y()), screen->tableEntry(k));
    }

    // The far cells are drawn last and whole: their corners, rounded from the
    // height each on its own (c = 21 while 2a = 20), are exact.
    void lastCellsHaveTheirCorners_data()
    {
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<int>("k");
        for (QPoint p : {QPoint(147, 345), QPoint(157, 363), QPoint(137, 363), QPoint(126, 345)})
            QTest::addRow("sector 1 (%d,%d)", p.x(), p.y()) << p << 100;
        for (QPoint p : {QPoint(410, 192), QPoint(420, 174), QPoint(431, 192), QPoint(420, 210)})
            QTest::addRow("sector 2 (%d,%d)", p.x(), p.y()) << p << 200;
        for (QPoint p : {QPoint(147, 39), QPoint(126, 39), QPoint(137, 21), QPoint(157, 21)})
            QTest::addRow("sector 3 (%d,%d)", p.x(), p.y()) << p << 300;
    }
    void lastCellsHaveTheirCorners()
    {
        QFETCH(QPoint, corner);
        QFETCH(int, k);
        QCOMPARE(chart()->picture().pixel(corner.x(), corner.y()), screen->tableEntry(k));
    }

    void hexagonLiesOnBlack()
    {
        const Picture& p = chart()->picture();
        QRect cells;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                if (p.pixel(x, y) != clBlack)
                    cells |= QRect(x, y, 1, 1);
        // Built from two corner points, both inclusive. Top 21, right 431 and bottom 363 are the
        // outermost corners of the sectors' last cells.
        QCOMPARE(cells, QRect(QPoint(41, 21), QPoint(431, 363)));
    }

    // Each cell is outlined in its own colour: no black may show between
    // the cells, so every row of the hexagon is one unbroken run.
    void noBackgroundShowsBetweenCells()
    {
        const Picture& p = chart()->picture();
        int holes = 0;
        // The rows span the hexagon's full height and must stay within it: the two scans below
        // stop only on a coloured pixel.
        for (int y = 21; y <= 363; ++y) {
            int first = 0;
            while (p.pixel(first, y) == clBlack)
                ++first;
            int last = p.width() - 1;
            while (p.pixel(last, y) == clBlack)
                --last;
            for (int x = first; x <= last; ++x)
                holes += p.pixel(x, y) == clBlack;
        }
        QCOMPARE(holes, 0);
    }

    void gaugesShowThePixel_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QList<int>>("gauges");
        // Red, green, blue, then cyan, magenta, yellow. An ink is 255 minus its light: 28 in red
        // gives 227 in cyan.
        QTest::newRow("black background") << QPoint(0, 0) << QList<int>{0, 0, 0, 255, 255, 255};
        QTest::newRow("blue corner") << QPoint(142, 354) << QList<int>{28, 28, 255, 227, 227, 0};
        QTest::newRow("white centre") << QPoint(240, 192) << QList<int>{255, 255, 255, 0, 0, 0};
    }
    void gaugesShowThePixel()
    {
        QFETCH(QPoint, at);
        QFETCH(QList<int>, gauges);
        screen->ImageNuancierMouseMove(mouseAt(at.x(), at.y()));
        const QList<TGauge*> shown = {gauge("GRed"),  gauge("GGreen"),   gauge("GBlue"),
                                      gauge("GCyan"), gauge("GMagenta"), gauge("GYellow")};
        for (int g = 0; g < 6; ++g)
            QCOMPARE(shown[g]->Progress(), gauges[g]);
    }

    void hoverOutsideThePictureKeepsTheGauges()
    {
        screen->ImageNuancierMouseMove(mouseAt(142, 354));
        // x is below zero and y lies past the page's 385 rows, so the blue corner's values from
        // the first move must remain.
        screen->ImageNuancierMouseMove(mouseAt(-5, 500));
        QCOMPARE(gauge("GBlue")->Progress(), 255);
        QCOMPARE(gauge("GRed")->Progress(), 28);
    }

    void clickSelectsACellButNotTheBackground()
    {
        QCOMPARE(screen->chosenColour(), clWhite);
        // A right-button press selects as well. The cell is entry 200; (5,5) is black background,
        // so the choice made here must survive the next click.
        screen->ImageNuancierMouseDown(mouseAt(420, 192, Qt::RightButton));
        QCOMPARE(screen->chosenColour(), rgb(255, 28, 28));
        screen->ImageNuancierMouseDown(mouseAt(5, 5, Qt::LeftButton));
        QCOMPARE(screen->chosenColour(), rgb(255, 28, 28));
    }

    void gammaChangeRedrawsAndWritesTheLabel()
    {
        QCOMPARE(gammaLabel()->text(), QStringLiteral("Correction Gamma"));
        // Moved away from its start first: setting 200 on a slider already at 200 would signal
        // nothing and leave the label without a number. At gamma 1 the corner's level is the bare
        // 3; at 0.01, further down, it falls to 0 and leaves pure blue.
        gammaSlider()->setValue(100);
        QCOMPARE(chart()->picture().pixel(142, 354), rgb(3, 3, 255));
        gammaSlider()->setValue(200);
        // The classroom's decimal separator: these tests run in French.
        QCOMPARE(gammaLabel()->text(), QStringLiteral("Correction Gamma : 2,00"));
        gammaSlider()->setValue(1);
        QCOMPARE(gammaLabel()->text(), QStringLiteral("Correction Gamma : 0,01"));
        QCOMPARE(chart()->picture().pixel(142, 354), clBlue);
    }

    void pointingHandOverTheChart()
    {
        QCOMPARE(chart()->cursor().shape(), Qt::PointingHandCursor);
    }
};

int main(int argc, char** argv)
{
    // The system's locale is read once, when the application starts.
    qputenv("LC_ALL", "fr_FR.UTF-8");
    // QTEST_MAIN would leave no place for the setting above. The widgets made in `init` need this
    // object to exist.
    QApplication app(argc, argv);
    TestNuancier test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_nuancier.moc"
