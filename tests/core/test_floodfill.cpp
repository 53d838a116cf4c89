/*
 * Tests Canvas::FloodFill in two ways: on small pictures drawn as rows of letters with a known
 * result, and on random pictures against referenceFill, a slow fill simple enough to check by eye.
 * A Border fill spreads over everything except the given colour, a Surface fill over that colour
 * alone, and both move in four directions. In each test the canvas paints straight into a Picture,
 * which is then compared with the expected one. The random generators have fixed seeds, so a
 * failing picture comes back on the next run.
 */
#include "core/Canvas.h"
#include "tests/core/AsciiMap.h"

#include <QRandomGenerator>
#include <QTest>

#include <deque>

using namespace prismela;
using namespace prismela::test;

// Lets addColumn and QFETCH carry a FillStyle inside a QVariant. The macro specialises a Qt
// template, so it has to stand outside the namespaces.
Q_DECLARE_METATYPE(prismela::FillStyle)

namespace {

// The fill written the plain way, pixel by pixel with a visited mark: what
// the span fill must match on any picture.
Picture referenceFill(Picture p, int x, int y, TColor colour, FillStyle style, TColor brush)
{
    // pixel() answers clInvalid outside the picture, so a seed out there leaves the picture as it
    // was.
    if (p.pixel(x, y) == clInvalid)
        return p;
    const TColor seed = p.pixel(x, y);
    const bool border = style == FillStyle::Border;
    // A border fill has nothing to do when it starts on the border. A surface fill has nothing to
    // do when it starts on another colour, or when the brush would paint the colour already there.
    if (border ? seed == colour : (seed != colour || colour == brush))
        return p;
    // Reads p by reference, and p keeps its first colours until the search is over. Pixels that
    // already have the brush colour are therefore passed through like others in a border fill.
    auto fillable = [&](int px, int py) {
        const TColor c = p.pixel(px, py);
        return c != clInvalid && (border ? c != colour : c == colour);
    };
    std::vector<bool> seen(std::size_t(p.width() * p.height()));
    std::deque<QPoint> queue{QPoint(x, y)};
    seen[std::size_t(y * p.width() + x)] = true;
    while (!queue.empty()) {
        const QPoint q = queue.front();
        queue.pop_front();
        for (const QPoint n : {q + QPoint(1, 0), q - QPoint(1, 0), q + QPoint(0, 1), q - QPoint(0, 1)}) {
            // fillable must come first: it refuses a neighbour outside the picture, and only then
            // is the index into seen within range. For (-1, 0) the index would be -1.
            if (!fillable(n.x(), n.y()) || seen[std::size_t(n.y() * p.width() + n.x())])
                continue;
            // Marked when queued, not when taken out, so a pixel reached from two sides enters the
            // queue once.
            seen[std::size_t(n.y() * p.width() + n.x())] = true;
            queue.push_back(n);
        }
    }
    for (int py = 0; py < p.height(); ++py)
        for (int px = 0; px < p.width(); ++px)
            if (seen[std::size_t(py * p.width() + px)])
                p.setPixel(px, py, brush);
    return p;
}

}  // namespace

class TestFloodFill : public QObject {
    Q_OBJECT
private slots:
    void maps_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QPoint>("seed");
        QTest::addColumn<FillStyle>("style");
        QTest::addColumn<TColor>("colour");
        QTest::addColumn<TColor>("brush");
        QTest::addColumn<QStringList>("after");

        const auto border = FillStyle::Border;
        const auto surface = FillStyle::Surface;
        // Black pixels that touch only at their corners. A fill that also moved diagonally would
        // slip between them.
        const QStringList diagonal{"...#", "..#.", ".#..", "#..."};
        QTest::newRow("a diagonal step holds") << diagonal << QPoint(0, 0) << border << clBlack << clRed
                                               << QStringList{"RRR#", "RR#.", "R#..", "#..."};
        QTest::newRow("a diagonal step holds a surface fill")
            << diagonal << QPoint(3, 3) << surface << clWhite << clRed << QStringList{"...#", "..#R", ".#RR", "#RRR"};
        QTest::newRow("out to every edge") << QStringList{"....", ".##.", ".#..", "...."} << QPoint(3, 3) << border
                                           << clBlack << clRed << QStringList{"RRRR", "R##R", "R#RR", "RRRR"};
        // The inside of a ring that already has the fill colour is reached too.
        QTest::newRow("through a ring of the fill colour")
            << QStringList{".......", ".RRRRR.", ".R...R.", ".R...R.", ".RRRRR.", "......."} << QPoint(0, 0)
            << border << clBlack << clRed
            << QStringList{"RRRRRRR", "RRRRRRR", "RRRRRRR", "RRRRRRR", "RRRRRRR", "RRRRRRR"};
        QTest::newRow("over other colours") << QStringList{".G.#.", "GBG#.", ".G.#."} << QPoint(0, 0) << border
                                            << clBlack << clYellow << QStringList{"YYY#.", "YYY#.", "YYY#."};
        // Down one arm, across, and back up the others on both sides.
        QTest::newRow("back up beside the way down")
            << QStringList{".#.#.", ".#.#.", "....."} << QPoint(2, 0) << border << clBlack << clRed
            << QStringList{"R#R#R", "R#R#R", "RRRRR"};
        // The brush equals the border colour, so painted pixels become border themselves. The two
        // left columns must still fill completely, and the right ones stay untouched.
        QTest::newRow("a black brush joins the border")
            << QStringList{"..#..", "..#.."} << QPoint(0, 1) << border << clBlack << clBlack
            << QStringList{"###..", "###.."};
        QTest::newRow("surface stops at any other colour")
            << QStringList{"..G..", "..G..", ".....", "BBBBB", "....."} << QPoint(0, 0) << surface << clWhite
            << clRed << QStringList{"RRGRR", "RRGRR", "RRRRR", "BBBBB", "....."};

        // Fills that do nothing.
        const QStringList region{"..#.", "..#.", "RR#R"};
        // The region is 4 wide and 3 high, so x = 4 and y = 3 are the first positions past the
        // edge.
        const std::pair<const char*, QPoint> outside[] = {
            {"seed left of the surface", QPoint(-1, 0)},
            {"seed right of the surface", QPoint(4, 0)},
            {"seed above the surface", QPoint(0, -1)},
            {"seed below the surface", QPoint(0, 3)},
        };
        for (const auto& [name, seed] : outside)
            QTest::newRow(name) << region << seed << border << clBlack << clBlue << region;
        QTest::newRow("border fill seeded on the border")
            << region << QPoint(2, 1) << border << clBlack << clBlue << region;
        // The seed is one of the red pixels, and the fill is red over red.
        QTest::newRow("surface fill of the brush's colour")
            << region << QPoint(0, 2) << surface << clRed << clRed << region;
        QTest::newRow("surface fill seeded on another colour")
            << region << QPoint(0, 0) << surface << clRed << clBlue << region;
    }

    void maps()
    {
        QFETCH(QStringList, before);
        QFETCH(QPoint, seed);
        QFETCH(FillStyle, style);
        QFETCH(TColor, colour);
        QFETCH(TColor, brush);
        QFETCH(QStringList, after);
        Picture p = pictureOf(before);
        // The canvas draws on p itself, so the result is read from p afterwards.
        Canvas c(p);
        c.brush.setColor(brush);
        c.FloodFill(seed.x(), seed.y(), colour, style);
        QCOMPARE(rowsOf(p), after);
    }

    // Random pictures of a few colours, with runs long and short around the
    // widths the fill scans at once, filled three times over by one canvas:
    // every pixel as the plain fill has it.
    void matchesThePlainFill()
    {
        QRandomGenerator random(7);
        const TColor colours[] = {clBlack, clWhite, clRed, clLime};
        // One canvas serves pictures of changing size, so anything it keeps from one fill must not
        // show in the next.
        Canvas c;
        for (int i = 0; i < 300; ++i) {
            // The upper bound of bounded() is excluded: widths run from 1 to 44, heights from 1 to
            // 19.
            const int w = random.bounded(1, 45);
            const int h = random.bounded(1, 20);
            const int blackPercent = random.bounded(5, 60);
            Picture expected(w, h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    expected.setPixel(x, y, int(random.bounded(100)) < blackPercent ? clBlack : colours[random.bounded(1, 4)]);
            Picture filled = expected;
            c.setSurface(filled.view());
            for (int round = 0; round < 3; ++round) {
                // From -1 to w, so a seed may also fall one column outside on either side; the
                // rows work alike.
                const int x = random.bounded(-1, w + 1);
                const int y = random.bounded(-1, h + 1);
                const FillStyle style = random.bounded(2) ? FillStyle::Border : FillStyle::Surface;
                // An outside seed has no colour of its own, so white stands in. Otherwise a
                // surface fill is given the colour under its seed, and does nothing only when the
                // brush matches it.
                const TColor seedColour = expected.pixel(x, y) == clInvalid ? clWhite : expected.pixel(x, y);
                const TColor colour = style == FillStyle::Border ? clBlack : seedColour;
                const TColor brush = colours[random.bounded(4)];
                c.brush.setColor(brush);
                c.FloodFill(x, y, colour, style);
                // Carried into the next round, so the second and third fills meet the colours the
                // earlier ones left, including black that adds to the border.
                expected = referenceFill(expected, x, y, colour, style, brush);
                QCOMPARE(rowsOf(filled), rowsOf(expected));
            }
        }
    }

    // Wide pictures of long runs, a third of them already of the brush
    // colour: the fill passes such runs by blocks only where it has not been,
    // across the words of its marks too.
    void wideRunsOfTheBrushColour()
    {
        QRandomGenerator random(11);
        const TColor colours[] = {clBlack, clWhite, clRed};
        Canvas c;
        for (int i = 0; i < 60; ++i) {
            const int w = random.bounded(64, 200);
            const int h = random.bounded(2, 12);
            Picture before(w, h);
            // The inner loop moves x to the end of each run, which is why the outer one has no
            // step. Black runs are 1 to 3 pixels and the others 1 to 89, cut off at the row's end.
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w;) {
                    const TColor colour = colours[random.bounded(3)];
                    const int end = std::min(w, x + (colour == clBlack ? random.bounded(1, 4) : random.bounded(1, 90)));
                    for (; x < end; ++x)
                        before.setPixel(x, y, colour);
                }
            Picture filled = before;
            c.setSurface(filled.view());
            c.brush.setColor(clRed);
            const int x = random.bounded(w);
            const int y = random.bounded(h);
            c.FloodFill(x, y, clBlack, FillStyle::Border);
            // referenceFill takes its picture by value, so before still holds the unfilled
            // colours.
            QCOMPARE(rowsOf(filled), rowsOf(referenceFill(before, x, y, clBlack, FillStyle::Border, clRed)));
        }
    }

    // A whole panel of one colour: no recursion, no pixel missed, and the
    // words left opaque as every surface at rest must be.
    void wholeSurface_data()
    {
        QTest::addColumn<FillStyle>("style");
        QTest::addColumn<TColor>("colour");
        QTest::newRow("border") << FillStyle::Border << clBlack;
        QTest::newRow("surface") << FillStyle::Surface << clWhite;
    }

    void wholeSurface()
    {
        QFETCH(FillStyle, style);
        QFETCH(TColor, colour);
        Picture p(480, 385, clWhite);
        Canvas c(p);
        c.brush.setColor(clAqua);
        // Seeded near the middle, so the fill must spread both ways along the rows and both up and
        // down.
        c.FloodFill(240, 190, colour, style);
        QVERIFY(p == Picture(480, 385, clAqua));
    }
};

QTEST_APPLESS_MAIN(TestFloodFill)
#include "test_floodfill.moc"
