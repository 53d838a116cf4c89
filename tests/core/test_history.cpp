#include "core/LineDrawing.h"
#include "core/PaintHistory.h"

#include <QTest>

#include <cstring>
#include <optional>

using namespace prismela;

namespace {

// What the history keeps besides the pixels, as the paint screen does.
struct State {
    int pot = 1;
    bool operator==(const State&) const = default;
};
using History = PaintHistory<State>;

constexpr TColor kPaint = 0x0000FE;
constexpr TColor kOther = 0x00FE00;

// A white picture with the rectangle (left, top)..(right, bottom) inclusive in `c`.
Picture withBlock(Picture p, int left, int top, int right, int bottom, TColor c)
{
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            p.setPixel(x, y, c);
    return p;
}

enum class Kind { Fill, Load };

// Records the change to `after` and leaves `after` as the picture.
void step(History& h, Picture& picture, const Picture& after, Kind kind = Kind::Fill, State from = {}, State to = {})
{
    if (kind == Kind::Fill)
        h.recordFill(PixelDelta::between(picture, after));
    else
        h.recordLoad(picture, after, from, to);
    picture = after;
}

// A picture of one row, a letter a pixel: the same letter is the same colour.
Picture rowOf(const char* letters)
{
    const int width = int(std::strlen(letters));
    Picture p(width, 1);
    for (int x = 0; x < width; ++x)
        p.setPixel(x, 0, rgb(10 * (letters[x] - 'A' + 1), 0, 0));
    return p;
}

// What an undo or a redo leaves of a state that starts as pot 9.
std::optional<State> undone(History& h, Picture& picture)
{
    State state{9};
    Canvas canvas(picture);
    return h.undo(canvas, state) ? std::optional(state) : std::nullopt;
}
std::optional<State> redone(History& h, Picture& picture)
{
    State state{9};
    Canvas canvas(picture);
    return h.redo(canvas, state) ? std::optional(state) : std::nullopt;
}

}  // namespace

Q_DECLARE_METATYPE(Kind)

class TestHistory : public QObject {
    Q_OBJECT
private slots:
    // After a step, one of its pixels is recoloured (as a pot's paint is by a
    // slider); taking the step back spares that pixel unless it was a load.
    void undoSparesLaterColoursOfAFill_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<TColor>("recolouredPixelAfterUndo");
        QTest::newRow("fill") << Kind::Fill << kOther;
        QTest::newRow("load") << Kind::Load << clWhite;
    }
    void undoSparesLaterColoursOfAFill()
    {
        QFETCH(Kind, kind);
        QFETCH(TColor, recolouredPixelAfterUndo);
        History h;
        Picture picture(20, 10, clWhite);
        step(h, picture, withBlock(picture, 2, 2, 9, 6, kPaint), kind);
        picture.setPixel(5, 5, kOther);

        QVERIFY(undone(h, picture));
        QCOMPARE(picture.pixel(2, 2), clWhite);
        QCOMPARE(picture.pixel(9, 6), clWhite);
        QCOMPARE(picture.pixel(5, 5), recolouredPixelAfterUndo);

        QVERIFY(redone(h, picture));
        QCOMPARE(picture.pixel(2, 2), kPaint);
        QCOMPARE(picture.pixel(9, 6), kPaint);
        QCOMPARE(picture.pixel(10, 6), clWhite);
    }

    // Undoing or redoing a load hands back the state on its side; a fill
    // leaves the state as it is.
    void loadsBringTheirStateBack()
    {
        History h;
        Picture picture(4, 4, clWhite);
        QCOMPARE(undone(h, picture), std::nullopt);
        QCOMPARE(redone(h, picture), std::nullopt);
        step(h, picture, withBlock(picture, 0, 0, 3, 3, clBlack), Kind::Load, State{4}, State{1});
        step(h, picture, withBlock(picture, 1, 1, 2, 2, kPaint));

        QCOMPARE(undone(h, picture), std::optional(State{9}));
        QCOMPARE(undone(h, picture), std::optional(State{4}));
        QVERIFY(picture == Picture(4, 4, clWhite));
        QCOMPARE(undone(h, picture), std::nullopt);
        QCOMPARE(redone(h, picture), std::optional(State{1}));
        QCOMPARE(picture.pixel(1, 1), clBlack);
        QCOMPARE(h.undoable(), std::size_t(1));
        QCOMPARE(h.redoable(), std::size_t(1));
    }

    void changesOnlyMakeSteps_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("pixelsChange");
        QTest::addColumn<int>("potAfter");
        QTest::addColumn<int>("steps");
        QTest::newRow("a fill that changes nothing") << Kind::Fill << false << 1 << 0;
        QTest::newRow("a fill") << Kind::Fill << true << 1 << 1;
        QTest::newRow("a load that changes nothing") << Kind::Load << false << 1 << 0;
        // A picture loaded again over itself still selects pot 1.
        QTest::newRow("a load that changes the pot only") << Kind::Load << false << 3 << 1;
    }
    void changesOnlyMakeSteps()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, pixelsChange);
        QFETCH(int, potAfter);
        QFETCH(int, steps);
        History h;
        Picture picture(6, 6, clWhite);
        step(h, picture, pixelsChange ? withBlock(picture, 1, 1, 1, 1, kPaint) : picture, kind, State{1},
             State{potAfter});
        QCOMPARE(h.undoable(), std::size_t(steps));
    }

    void aNewStepForgetsWhatWasUndone()
    {
        History h;
        Picture picture(6, 6, clWhite);
        step(h, picture, withBlock(picture, 0, 0, 1, 1, kPaint));
        undone(h, picture);
        step(h, picture, withBlock(picture, 3, 3, 4, 4, kOther));
        QCOMPARE(h.redoable(), std::size_t(0));
        QCOMPARE(redone(h, picture), std::nullopt);
        QCOMPARE(picture.pixel(0, 0), clWhite);
    }

    // The 101st step forgets the first; the hundred others all go back. The
    // hundred is the README's promise, not the constant under test.
    void keepsTheLastHundredSteps()
    {
        constexpr int kPromised = 100;
        History h;
        Picture picture(kPromised + 1, 1, clWhite);
        for (int x = 0; x <= kPromised; ++x)
            step(h, picture, withBlock(picture, x, 0, x, 0, kPaint));
        QCOMPARE(h.undoable(), std::size_t(kPromised));
        while (undone(h, picture)) {
        }
        QCOMPARE(picture.pixel(0, 0), kPaint);
        for (int x = 1; x <= kPromised; ++x)
            QCOMPARE(picture.pixel(x, 0), clWhite);
    }

    // Steps of a pixel in two changed, 1.4 MiB each: beyond the README's
    // 32 MiB the oldest are forgotten, and taking back all that is kept
    // ends on the picture the first kept step started from.
    void heavyStepsKeepWithinTheBudget()
    {
        constexpr std::size_t kBudget = std::size_t(32) << 20;
        constexpr int kSteps = 30;
        History h;
        Picture picture(480, 385, clWhite);
        std::vector<Picture> seen{picture};
        for (int k = 1; k <= kSteps; ++k) {
            Picture after = picture;
            for (int y = 0; y < after.height(); ++y)
                for (int x = (y + k) % 2; x < after.width(); x += 2)
                    after.setPixel(x, y, rgb(k, 2 * k, 3));
            step(h, picture, after);
            seen.push_back(picture);
            QVERIFY(h.bytes() <= kBudget);
        }
        const std::size_t kept = h.undoable();
        qInfo("%zu steps kept in %zu KiB", kept, h.bytes() >> 10);
        QVERIFY2(kept > 10 && kept < std::size_t(kSteps), qPrintable(QString::number(kept)));
        while (undone(h, picture)) {
        }
        QVERIFY(picture == seen[std::size_t(kSteps) - kept]);
    }

    // A delta between two pictures, taken back and again whatever the pixels
    // show, gives each picture back exactly: no run may join pixels whose
    // colour differs on either side.
    void deltaBetweenPicturesRoundTrips_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("before changes within one colour after") << "AABBCC" << "DDDDDD";
        QTest::newRow("after changes within one colour before") << "AAAAAA" << "BBCCDD";
        QTest::newRow("both change at one pixel") << "AABBA" << "CCDDC";
        QTest::newRow("an unchanged pixel between two changes") << "ABA" << "CBC";
        QTest::newRow("alternating") << "ABABAB" << "BABABA";
        QTest::newRow("one long run") << "AAAAAAAA" << "BBBBBBBB";
        QTest::newRow("changes at both ends") << "ABBBA" << "CBBBD";
    }
    void deltaBetweenPicturesRoundTrips()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        const Picture was = rowOf(qPrintable(before));
        const Picture now = rowOf(qPrintable(after));
        const PixelDelta delta = PixelDelta::between(was, now);
        Picture picture = now;
        delta.undo(picture.view(), PixelDelta::Scope::Everywhere);
        QVERIFY(picture == was);
        delta.redo(picture.view(), PixelDelta::Scope::Everywhere);
        QVERIFY(picture == now);
    }

    // Undo and redo note the box of the step's pixels on the canvas, and
    // nothing more: what shows the picture repaints that box alone.
    void undoAndRedoNoteTheStepsBox_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QRect>("second");  // a block beside the first, or none
        QTest::addColumn<QRect>("box");
        QTest::newRow("fill of one block") << Kind::Fill << QRect() << QRect(5, 6, 8, 4);
        QTest::newRow("load of two blocks apart") << Kind::Load << QRect(30, 20, 2, 3) << QRect(5, 6, 27, 17);
    }
    void undoAndRedoNoteTheStepsBox()
    {
        QFETCH(Kind, kind);
        QFETCH(QRect, second);
        QFETCH(QRect, box);
        Picture picture(40, 30, clWhite);
        Picture after = withBlock(picture, 5, 6, 12, 9, kPaint);
        if (!second.isNull())
            after = withBlock(after, second.left(), second.top(), second.right(), second.bottom(), kOther);
        History h;
        step(h, picture, after, kind);
        Canvas canvas(picture);
        const PixelBox expected{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
        State state;
        QVERIFY(h.undo(canvas, state));
        QVERIFY(canvas.takeDrawnBox() == expected);
        QVERIFY(h.redo(canvas, state));
        QVERIFY(canvas.takeDrawnBox() == expected);
        QVERIFY(!h.redo(canvas, state));
        QVERIFY(canvas.takeDrawnBox().isEmpty());
    }

    // A region costs a run a row, whatever its width: 16 bytes a row.
    void memoryGrowsWithTheRowsChanged_data()
    {
        QTest::addColumn<QRect>("region");
        QTest::newRow("one pixel") << QRect(10, 10, 1, 1);
        QTest::newRow("a wide band") << QRect(0, 100, 480, 20);
        QTest::newRow("a tall strip") << QRect(200, 0, 3, 385);
        QTest::newRow("the whole picture") << QRect(0, 0, 480, 385);
    }
    void memoryGrowsWithTheRowsChanged()
    {
        QFETCH(QRect, region);
        const Picture before(480, 385, clWhite);
        const PixelDelta delta = PixelDelta::between(
            before, withBlock(before, region.left(), region.top(), region.right(), region.bottom(), kPaint));
        QCOMPARE(delta.bytes(), std::size_t(region.height()) * 16);
    }

    // The runs a surface fill reports are the pixels it changed, each once,
    // on a region with holes, a diagonal step and the surface's edges.
    void fillReportsThePixelsItPainted()
    {
        Picture picture(40, 30, clWhite);
        Canvas canvas(picture);
        canvas.brush.setStyle(BrushStyle::Clear);
        canvas.Rectangle(5, 5, 20, 20);
        canvas.Ellipse(25, 3, 38, 28);
        canvas.MoveTo(0, 29);
        canvas.LineTo(39, 0);
        const Picture before = picture;
        std::vector<FilledRun> runs;
        canvas.brush.setStyle(BrushStyle::Solid);
        canvas.brush.setColor(kPaint);
        canvas.FloodFill(0, 0, clWhite, runs);

        std::vector<int> painted(std::size_t(40 * 30), 0);
        for (const FilledRun& run : runs)
            for (int x = run.left; x <= run.right; ++x)
                ++painted[std::size_t(run.y * 40 + x)];
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const bool changed = picture.pixel(x, y) != before.pixel(x, y);
                QCOMPARE(painted[std::size_t(y * 40 + x)], changed ? 1 : 0);
            }
        const PixelDelta delta = PixelDelta::ofFill(runs, clWhite, kPaint);
        delta.undo(picture.view(), PixelDelta::Scope::StillShowing);
        QVERIFY(picture == before);
    }

    void differentSizesChangeNothing()
    {
        QVERIFY(PixelDelta::between(Picture(4, 4), Picture(5, 4, clBlack)).isEmpty());
    }

    // Grey within 16 between channels; darker than half turns black.
    void lineDrawingFromGrey_data()
    {
        QTest::addColumn<TColor>("colour");
        QTest::addColumn<TColor>("drawn");  // clInvalid: refused as colour
        QTest::newRow("black") << clBlack << clBlack;
        QTest::newRow("white") << clWhite << clWhite;
        QTest::newRow("just below half") << rgb(127, 127, 127) << clBlack;
        QTest::newRow("half") << rgb(128, 128, 128) << clWhite;
        QTest::newRow("grey 16 apart") << rgb(100, 116, 108) << clBlack;
        QTest::newRow("17 apart") << rgb(100, 117, 108) << clInvalid;
        QTest::newRow("pale red") << rgb(255, 200, 200) << clInvalid;
    }
    void lineDrawingFromGrey()
    {
        QFETCH(TColor, colour);
        QFETCH(TColor, drawn);
        Picture page(3, 2, clWhite);
        page.setPixel(1, 1, colour);
        const std::optional<Picture> drawing = lineDrawingOf(page);
        QCOMPARE(drawing.has_value(), drawn != clInvalid);
        if (drawing) {
            QCOMPARE(drawing->pixel(1, 1), drawn);
            QCOMPARE(drawing->pixel(0, 0), clWhite);
            QCOMPARE(drawing->width(), 3);
        }
    }
};

QTEST_APPLESS_MAIN(TestHistory)
#include "test_history.moc"
