/*
 * Checks drawing on a Canvas pixel by pixel: small pictures written as characters, outline rules
 * on large shapes, and properties that must hold for hundreds of random ones. A drawing is passed
 * around as a DrawOp, a function taking the canvas, so the same one can be run in several pen
 * modes and on several surfaces. The canvas draws straight into the picture it was built on; the
 * tests then read that picture, or the box from takeDrawnBox. The random generators have fixed
 * seeds, so a failure comes back on the next run.
 */
#include "core/Canvas.h"
#include "tests/core/AsciiMap.h"

#include <QRandomGenerator>
#include <QTest>

#include <functional>

using namespace prismela;
using namespace prismela::test;

using DrawOp = std::function<void(Canvas&)>;
// Lets a test column hold a drawing, so that each row of a table can bring its own code.
Q_DECLARE_METATYPE(DrawOp)

namespace {

// The pixels of a box that a shape touches when drawn with distinct pen and
// brush colours on black: what the XOR and outline checks compare against.
constexpr TColor kPen = clLime;
constexpr TColor kBrush = clRed;

// Fills every pixel with its own random 24-bit colour, so a pixel changed by mistake is not hidden
// by a uniform background.
Picture noise(int w, int h, QRandomGenerator& random)
{
    Picture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.setPixel(x, y, random.generate() & 0xFFFFFFu);
    return p;
}

// Takes the picture by value and returns the drawn copy, so the caller's surface stays as it was
// and can serve again. A new canvas is made on each call, so a pen width or brush style set by one
// drawing does not leak into the next.
Picture drawnOn(Picture p, const DrawOp& draw, PenMode mode, TColor penColour = kPen, TColor brushColour = kBrush)
{
    Canvas c(p);
    c.pen.color = penColour;
    c.pen.mode = mode;
    c.brush.setColor(brushColour);
    draw(c);
    return p;
}

// A random shape somewhat larger than a 40 x 30 surface, so that clipping
// is exercised on every side, now and then with a clear brush.
DrawOp randomShape(QRandomGenerator& r)
{
    // Gives -12 to size + 11, as the upper bound is excluded: -12 to 51 across and -12 to 41 down.
    // Corners may come in either order, so reversed boxes are tried too.
    auto coord = [&r](int size) { return r.bounded(-12, size + 12); };
    const int kind = r.bounded(4);
    const int a = coord(40), b = coord(30), c = coord(40), d = coord(30);
    // Clear comes up when the draw gives 0, one time in four on average. It is drawn for lines as
    // well, which do not use it.
    const BrushStyle style = r.bounded(4) ? BrushStyle::Solid : BrushStyle::Clear;
    if (kind == 0)
        return [=](Canvas& cv) {
            cv.brush.setStyle(style);
            cv.Ellipse(a, b, c, d);
        };
    // The random numbers are drawn before the function is built and captured by value. Calling it
    // again therefore repeats the same shape, which xorProperties relies on.
    if (kind == 1)
        return [=](Canvas& cv) {
            cv.brush.setStyle(style);
            cv.Rectangle(a, b, c, d);
        };
    // A width of 1 to 3, for lines and polygons only; ellipses and rectangles keep the canvas's
    // own width.
    const int width = r.bounded(1, 4);
    if (kind == 2)
        return [=](Canvas& cv) {
            cv.pen.width = width;
            cv.MoveTo(a, b);
            cv.LineTo(c, d);
        };
    // Two to six corners. Two is the smallest case, a polygon with no inside, and the random
    // corners may make the sides cross.
    std::vector<Point> points(std::size_t(r.bounded(2, 7)));
    for (Point& p : points)
        p = {coord(40), coord(30)};
    // The function holds its own copy of the points, so it stays usable after the local vector is
    // gone.
    return [=](Canvas& cv) {
        cv.brush.setStyle(style);
        cv.pen.width = width;
        cv.Polygon(points);
    };
}

}  // namespace

// Qt Test runs each private slot as a test, once for each row added by the slot of the same name
// ending in _data.
class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    void shapes_data()
    {
        QTest::addColumn<QStringList>("before");
        // Each drawing starts from the pen of a new canvas and a red brush, and changes only what
        // its case needs.
        QTest::addColumn<DrawOp>("draw");
        QTest::addColumn<QStringList>("after");

        // The phosphor dot: a box of 6 x 6, round, black rim, coloured inside.
        QTest::newRow("6x6 dot") << QStringList{"........", "........", "........", "........",
                                                "........", "........", "........", "........"}
                                 << DrawOp([](Canvas& c) { c.Ellipse(1, 1, 7, 7); })
                                 << QStringList{"........", "..####..", ".#RRRR#.", ".#RRRR#.",
                                                ".#RRRR#.", ".#RRRR#.", "..####..", "........"};
        // The corners are given in reverse, and the result is the same as for (1, 1, 6, 4). The
        // right and bottom edges are excluded, so columns 1 to 5 and rows 1 to 3 are touched.
        QTest::newRow("5x3 ellipse") << QStringList{".......", ".......", ".......", "......."}
                                     << DrawOp([](Canvas& c) { c.Ellipse(6, 4, 1, 1); })
                                     << QStringList{".......", "..###..", ".#RRR#.", "..###.."};
        // The rim belongs to the whole dot, not to the part that shows.
        QTest::newRow("dot cut by the corner") << QStringList{"....", "....", "....", "...."}
                                               << DrawOp([](Canvas& c) { c.Ellipse(-3, -3, 3, 3); })
                                               << QStringList{"RR#.", "RR#.", "##..", "...."};
        // With a clear brush the inside keeps the white that was there; only the rim is written.
        QTest::newRow("dot, clear brush") << QStringList{"......", "......", "......", "......", "......", "......"}
                                          << DrawOp([](Canvas& c) {
                                                 c.brush.setStyle(BrushStyle::Clear);
                                                 c.Ellipse(0, 0, 6, 6);
                                             })
                                          << QStringList{".####.", "#....#", "#....#", "#....#", "#....#", ".####."};
        QTest::newRow("rectangle") << QStringList{".......", ".......", ".......", ".......", ".......", "......."}
                                   << DrawOp([](Canvas& c) { c.Rectangle(1, 1, 6, 5); })
                                   << QStringList{".......", ".#####.", ".#RRR#.", ".#RRR#.", ".#####.", "......."};
        // Columns 1 and 2 are both rim, so no room is left for the brush and no red appears.
        QTest::newRow("rectangle two wide") << QStringList{"....", "....", "....", "...."}
                                            << DrawOp([](Canvas& c) { c.Rectangle(3, 1, 1, 4); })
                                            << QStringList{"....", ".##.", ".##.", ".##."};
        // XOR with a black pen: the rim keeps its yellow, yellow ^ blue is white.
        QTest::newRow("xor rectangle") << QStringList{"YYYYY", "YYYYY", "YYYYY", "YYYYY"}
                                       << DrawOp([](Canvas& c) {
                                              c.pen.mode = PenMode::Xor;
                                              c.brush.setColor(clBlue);
                                              c.Rectangle(0, 0, 5, 4);
                                          })
                                       << QStringList{"YYYYY", "Y...Y", "Y...Y", "YYYYY"};
        // The right edge, 9, lies beyond the surface and is cut at its last column; row 2 is
        // excluded and stays white.
        QTest::newRow("fill rect") << QStringList{"....", "....", "...."}
                                   << DrawOp([](Canvas& c) {
                                          c.pen.mode = PenMode::Xor;  // a fill copies whatever the pen
                                          c.FillRect(1, 0, 9, 2);
                                      })
                                   << QStringList{".RRR", ".RRR", "...."};
        // Each LineTo starts where the last one stopped and draws the corner that one left out.
        // The last returns to (1, 1), already drawn by the first, so the frame closes without a
        // gap.
        QTest::newRow("frame of lines") << QStringList{".......", ".......", ".......", ".......", "......."}
                                        << DrawOp([](Canvas& c) {
                                               c.MoveTo(1, 1);
                                               c.LineTo(5, 1);
                                               c.LineTo(5, 3);
                                               c.LineTo(1, 3);
                                               c.LineTo(1, 1);
                                           })
                                        << QStringList{".......", ".#####.", ".#...#.", ".#####.", "......."};
        // The end point (3, 3) stays white, which is what lets joined lines avoid writing their
        // shared corner twice.
        QTest::newRow("line leaves its end") << QStringList{"....", "....", "....", "...."}
                                             << DrawOp([](Canvas& c) {
                                                    c.MoveTo(0, 0);
                                                    c.LineTo(3, 3);
                                                })
                                             << QStringList{"#...", ".#..", "..#.", "...."};
        // The thin line would cover columns 1 to 3 of row 2, its end left out. Width 3 adds one
        // pixel on every side: columns 0 to 4, rows 1 to 3.
        QTest::newRow("wide line") << QStringList{".......", ".......", ".......", ".......", "......."}
                                   << DrawOp([](Canvas& c) {
                                          c.pen.width = 3;
                                          c.MoveTo(1, 2);
                                          c.LineTo(4, 2);
                                      })
                                   << QStringList{".......", "#####..", "#####..", "#####..", "......."};
        // The outline closes by itself from the last corner to the first, and all three corners
        // are drawn, unlike the end of a single line.
        QTest::newRow("triangle") << QStringList{".......", ".......", ".......", ".......", ".......", ".......",
                                                 "......."}
                                  << DrawOp([](Canvas& c) {
                                         const Point corners[] = {{1, 1}, {5, 1}, {1, 5}};
                                         c.Polygon(corners);
                                     })
                                  << QStringList{".......", ".#####.", ".#RR#..", ".#R#...", ".##....", ".#.....",
                                                 "......."};
        // White XOR white is black, so the line shows. The closing side runs back over the same
        // pixels; writing them a second time would turn them white again, so each must be written
        // once. Both ends are included.
        QTest::newRow("polygon of two points, xor") << QStringList{"....", "....", "...."}
                                                    << DrawOp([](Canvas& c) {
                                                           c.pen.mode = PenMode::Xor;
                                                           c.pen.color = clWhite;
                                                           const Point ends[] = {{0, 1}, {3, 1}};
                                                           c.Polygon(ends);
                                                       })
                                                    << QStringList{"....", "####", "...."};
    }

    void shapes()
    {
        QFETCH(QStringList, before);
        QFETCH(DrawOp, draw);
        QFETCH(QStringList, after);
        Picture p = pictureOf(before);
        Canvas c(p);
        // The pen is left at its defaults, which the expected pictures show as a black outline one
        // pixel wide.
        c.brush.setColor(clRed);
        draw(c);
        QCOMPARE(rowsOf(p), after);
    }

    // Large shapes: they touch their box and nothing else, and their outline
    // is exactly the pixels with a four-neighbour outside the shape.
    void boxes_data()
    {
        QTest::addColumn<DrawOp>("draw");
        // Built from two corner points, QRect includes both of them, while the shapes exclude
        // their right and bottom edges: an ellipse to 215 has its box end at 214.
        QTest::addColumn<QRect>("box");  // the pixels touched, corners included

        QTest::newRow("disc at (110, 110)") << DrawOp([](Canvas& c) { c.Ellipse(5, 5, 215, 215); })
                                            << QRect(QPoint(5, 5), QPoint(214, 214));
        QTest::newRow("disc at (370, 275)") << DrawOp([](Canvas& c) { c.Ellipse(265, 170, 475, 380); })
                                            << QRect(QPoint(265, 170), QPoint(474, 379));
        QTest::newRow("flat ellipse") << DrawOp([](Canvas& c) { c.Ellipse(10, 100, 470, 103); })
                                      << QRect(QPoint(10, 100), QPoint(469, 102));
        QTest::newRow("tall ellipse") << DrawOp([](Canvas& c) { c.Ellipse(200, 0, 203, 385); })
                                      << QRect(QPoint(200, 0), QPoint(202, 384));
        // Taller than the rows an ellipse keeps: its rows are worked out as drawn.
        QTest::newRow("ellipse taller than the surface") << DrawOp([](Canvas& c) { c.Ellipse(100, -400, 380, 800); })
                                                         << QRect(QPoint(100, 0), QPoint(379, 384));
        QTest::newRow("band-clearing rectangle") << DrawOp([](Canvas& c) { c.Rectangle(2, 338, 479, 365); })
                                                 << QRect(QPoint(2, 338), QPoint(478, 364));
    }

    void boxes()
    {
        QFETCH(DrawOp, draw);
        QFETCH(QRect, box);
        const Picture p = drawnOn(Picture(480, 385, clBlack), draw, PenMode::Copy);
        // The surface is black and neither the pen nor the brush is, so any other colour marks a
        // pixel of the shape.
        auto inShape = [&p](int x, int y) { return p.pixel(x, y) != clBlack; };
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) {
                if (!inShape(x, y))
                    continue;
                QVERIFY2(box.contains(x, y), qPrintable(QStringLiteral("(%1, %2) outside the box").arg(x).arg(y)));
                // Only the four direct neighbours count. A pixel that touches the outside just at
                // a corner belongs to the inside and must have the brush colour.
                const bool rim = !inShape(x - 1, y) || !inShape(x + 1, y) || !inShape(x, y - 1) || !inShape(x, y + 1);
                QCOMPARE(p.pixel(x, y), rim ? kPen : kBrush);
            }
        // Staying within the box is not enough, as a smaller shape would pass too. The middle of
        // each side must be touched: the first disc has to reach columns 5 and 214 on row 109.
        QVERIFY(inShape(box.left(), box.center().y()) && inShape(box.right(), box.center().y()));
        QVERIFY(inShape(box.center().x(), box.top()) && inShape(box.center().x(), box.bottom()));
    }

    // The properties that the drags and the sliders live by, over random
    // shapes: on black an XOR drawing is the copy drawing (no pixel is
    // written twice, so pen and brush never share one); a black pen in XOR
    // leaves the outline as it was; drawing twice restores any surface.
    void xorProperties()
    {
        QRandomGenerator random(20240607);
        for (int i = 0; i < 400; ++i) {
            const DrawOp draw = randomShape(random);
            const Picture black(40, 30, clBlack);
            const Picture copied = drawnOn(black, draw, PenMode::Copy);
            // XOR with black gives the colour itself, so both modes must agree. A pixel written
            // twice by the brush would go back to black, and one given both pen and brush would
            // come out yellow.
            QCOMPARE(rowsOf(drawnOn(black, draw, PenMode::Xor)), rowsOf(copied));

            const Picture before = noise(40, 30, random);
            // The brush stays red here while the pen is black, and a black pen changes nothing
            // under XOR.
            const Picture once = drawnOn(before, draw, PenMode::Xor, clBlack);
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 40; ++x) {
                    // The copy on black serves as a map of the shape: red is the inside, which
                    // must change by exactly the brush colour. The lime outline and the black
                    // outside must not change at all.
                    const TColor change = copied.pixel(x, y) == kBrush ? kBrush : clBlack;
                    QCOMPARE(once.pixel(x, y), before.pixel(x, y) ^ change);
                }
            // Drawing again cancels the first drawing, since a ^ b ^ b is a. It is checked with
            // the black pen and then with the lime one, where the outline has to be restored as
            // well.
            QVERIFY(drawnOn(once, draw, PenMode::Xor, clBlack) == before);
            QVERIFY(drawnOn(drawnOn(before, draw, PenMode::Xor), draw, PenMode::Xor) == before);
        }
    }

    void drawPicture_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("inside") << QPoint(1, 1) << QStringList{".....", ".RG..", ".BY..", "....."};
        // Only the picture's last pixel, the yellow one, falls on the surface, at (0, 0). The next
        // row of the table is the opposite case, where only the first pixel shows.
        QTest::newRow("over the top left") << QPoint(-1, -1) << QStringList{"Y....", ".....", ".....", "....."};
        QTest::newRow("over the bottom right") << QPoint(4, 3) << QStringList{".....", ".....", ".....", "....R"};
        // Column 5 is the first one past the right edge, so nothing shows; an edge test off by one
        // would draw or wrap here. The row below does the same above the surface, where the
        // picture ends at row -1.
        QTest::newRow("beyond the right") << QPoint(5, 0) << QStringList{".....", ".....", ".....", "....."};
        QTest::newRow("above") << QPoint(0, -2) << QStringList{".....", ".....", ".....", "....."};
    }

    void drawPicture()
    {
        QFETCH(QPoint, at);
        QFETCH(QStringList, after);
        Picture surface(5, 4);
        Canvas(surface).Draw(at.x(), at.y(), pictureOf({"RG", "BY"}));
        QCOMPARE(rowsOf(surface), after);
    }

    // What a surface widget paints again after a handler drew: the box
    // around the drawing, clipped, and nothing where nothing was drawn.
    void drawnBox_data()
    {
        QTest::addColumn<DrawOp>("draw");
        // These boxes are written as left, top, width and height, not as two corners as in
        // boxes_data.
        QTest::addColumn<QRect>("box");

        QTest::newRow("disc") << DrawOp([](Canvas& c) { c.Ellipse(5, 5, 215, 215); }) << QRect(5, 5, 210, 210);
        // The box must cover both discs: columns 5 to 214 and 6 to 215 join into 5 to 215, a width
        // of 211.
        QTest::newRow("disc dragged a pixel") << DrawOp([](Canvas& c) {
            c.Ellipse(5, 5, 215, 215);
            c.Ellipse(6, 5, 216, 215);
        }) << QRect(5, 5, 211, 210);
        // The disc reaches columns and rows -20 to 29, and only 0 to 29 remain after clipping.
        QTest::newRow("disc past the corner") << DrawOp([](Canvas& c) { c.Ellipse(-20, -20, 30, 30); })
                                              << QRect(0, 0, 30, 30);
        QTest::newRow("disc off the surface") << DrawOp([](Canvas& c) { c.Ellipse(500, 0, 600, 50); }) << QRect();
        QTest::newRow("pixel off the surface") << DrawOp([](Canvas& c) { c.SetPixel(-1, 3, clRed); }) << QRect();
        // Taking the box also empties it, so a second call with no drawing in between gives
        // nothing.
        QTest::newRow("taken already") << DrawOp([](Canvas& c) {
            c.Rectangle(2, 338, 479, 365);
            c.takeDrawnBox();
        }) << QRect();
        // The first take drops the rectangle's own box, leaving just that of the fill. The fill
        // stops at the pen-coloured rim, on columns 10 and 49 and rows 10 and 39, so it covers
        // columns 11 to 48 and rows 11 to 38.
        QTest::newRow("fill inside a frame") << DrawOp([](Canvas& c) {
            c.Rectangle(10, 10, 50, 40);
            c.takeDrawnBox();
            c.brush.setColor(clBlue);
            c.FloodFill(20, 20, kPen, FillStyle::Border);
        }) << QRect(11, 11, 38, 28);
        // The box goes around both ends, widened by one pixel for the pen: columns 39 to 101 and
        // rows 49 to 61. The end (40, 60) counts although a line leaves it out, so a box may be
        // larger than what was drawn.
        QTest::newRow("wide line") << DrawOp([](Canvas& c) {
            c.pen.width = 3;
            c.MoveTo(100, 50);
            c.LineTo(40, 60);
        }) << QRect(39, 49, 63, 13);
    }

    void drawnBox()
    {
        QFETCH(DrawOp, draw);
        QFETCH(QRect, box);
        Picture p(480, 385, clBlack);
        const PixelBox drawn = [&] {
            Canvas c(p);
            c.pen.color = kPen;
            c.brush.setColor(kBrush);
            draw(c);
            return c.takeDrawnBox();
        }();
        // An empty box may have any corners, so it is turned into the null QRect that the table
        // expects. Otherwise right and bottom lie one past the last pixel, and width and height
        // carry over directly.
        QCOMPARE(drawn.isEmpty() ? QRect() : QRect(drawn.left, drawn.top, drawn.width(), drawn.height()), box);
    }

    // Over random shapes and fills, in both pen modes: every pixel that
    // changed lies in the drawn box, or the widget would show a stale part.
    void drawnBoxHoldsWhatChanged()
    {
        QRandomGenerator random(20261222);
        for (int i = 0; i < 400; ++i) {
            const Picture before = noise(40, 30, random);
            Picture after = before;
            Canvas c(after);
            c.pen.color = random.generate() & 0xFFFFFFu;
            c.pen.mode = random.bounded(2) ? PenMode::Xor : PenMode::Copy;
            c.brush.setColor(random.generate() & 0xFFFFFFu);
            if (random.bounded(5) == 0) {
                const int x = random.bounded(40), y = random.bounded(30);
                // The border colour is the starting pixel's colour with one bit flipped. It
                // differs from the pixel the fill starts on, so the fill cannot stop at once, and
                // it is rare in the noise, so the fill usually spreads far.
                c.FloodFill(x, y, after.pixel(x, y) ^ 0x000100, FillStyle::Border);
            } else {
                randomShape(random)(c);
            }
            // Only one direction is tested: a changed pixel must lie in the box, but the box may
            // hold pixels that did not change.
            const PixelBox drawn = c.takeDrawnBox();
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 40; ++x)
                    if (after.pixel(x, y) != before.pixel(x, y))
                        QVERIFY2(x >= drawn.left && x < drawn.right && y >= drawn.top && y < drawn.bottom,
                                 qPrintable(QStringLiteral("shape %1: (%2, %3) outside").arg(i).arg(x).arg(y)));
        }
    }

    void pixelsOutsideTheSurface()
    {
        Picture p(3, 2, clRed);
        Canvas c(p);
        QCOMPARE(c.Pixel(2, 1), clRed);
        // Each point lies one step past a different edge. Without a bounds check, (3, 0) in a
        // 3-wide picture would reach the first pixel of the next row, and comparing the whole
        // picture at the end would show it.
        for (const QPoint outside : {QPoint(-1, 0), QPoint(3, 0), QPoint(0, -1), QPoint(0, 2)}) {
            QCOMPARE(c.Pixel(outside.x(), outside.y()), clInvalid);
            c.SetPixel(outside.x(), outside.y(), clBlue);
        }
        QVERIFY(p == Picture(3, 2, clRed));
    }
};

// Runs the tests without an application object. The moc file has to be included below because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_APPLESS_MAIN(TestCanvas)
#include "test_canvas.moc"
