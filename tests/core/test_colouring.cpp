// The colouring model on its own, with the program's own pots, finger and
// clown read from the files the build draws: no application, no widget.
#include "core/Bmp.h"
#include "core/Colouring.h"
#include "tests/PaintPage.h"

#include <QTest>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include <malloc.h>
#include <unistd.h>

using namespace prismela;
using prismela::test::kInsideTheSquare;
using prismela::test::squareDrawing;

namespace {

Picture pictureFile(const char* name)
{
    std::ifstream in(std::string(PRISMELA_PICTURE_DIR "/") + name, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return decodeBmp(bytes).picture;
}

const Picture& pots()
{
    static const Picture p = pictureFile("POTS.bmp");
    return p;
}
const Picture& finger()
{
    static const Picture p = pictureFile("DOIGT.bmp");
    return p;
}
Colouring::Page pageOf(Picture drawing)
{
    return {Colouring::layerOf(std::move(drawing)), Colouring::layerOf(pots()), Colouring::layerOf(finger())};
}

// Pot 1's paint as the sliders mix it, and another mix.
constexpr TColor kMix = 0x0101FE;
constexpr TColor kOtherMix = 0x60FE01;

// The box around the pixels that differ between two pictures of one size.
PixelBox differences(const Picture& a, const Picture& b)
{
    PixelBox box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box.extend({x, y, x + 1, y + 1});
    return box;
}
bool holds(const PixelBox& outer, const PixelBox& inner)
{
    return inner.isEmpty() || (outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
                               outer.bottom >= inner.bottom);
}

// A page of noise: each pixel black or white at random, each page its own.
Picture noisyPage(std::mt19937& random)
{
    Picture p(477, 286, clWhite);
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (random() & 1)
                p.setPixel(x, y, clBlack);
    return p;
}

std::size_t residentBytes()
{
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return std::size_t(resident) * std::size_t(sysconf(_SC_PAGESIZE));
}

// What a pupil does on the page, in order.
enum class Action { PickPot4, SliderToMix, ClickOutline, SliderToOtherMix, Import };
using Actions = QList<Action>;

}  // namespace

Q_DECLARE_METATYPE(Action)

class TestColouring : public QObject {
    Q_OBJECT

    // Each test starts on the square drawing built afresh.
    Picture picture;
    std::unique_ptr<Colouring> colouring;

    void build(Picture drawing = squareDrawing())
    {
        picture = Picture(480, 385, clWhite);
        Canvas canvas(picture);
        Colouring::drawPage(canvas, pageOf(std::move(drawing)));
        colouring = std::make_unique<Colouring>();
        colouring->restart("square");
    }
    TColor pixel(int x, int y) const { return picture.pixel(x, y); }
    TColor pixel(Point p) const { return picture.pixel(p.x, p.y); }
    TColor seedOf(int pot) const { return pixel(Colouring::potSeed(pot)); }
    void play(const Actions& actions)
    {
        for (const Action action : actions) {
            switch (action) {
            case Action::PickPot4:
                colouring->pickPot(picture, {150, 300}, finger());
                break;
            case Action::SliderToMix:
                colouring->editPot(picture, kMix);
                break;
            case Action::ClickOutline:
                colouring->fill(picture, {52, 100}, kMix);
                break;
            case Action::SliderToOtherMix:
                colouring->editPot(picture, kOtherMix);
                break;
            case Action::Import:
                colouring->importIntoPot(picture, 0x1CFF1C);
                break;
            }
        }
    }

private slots:
    void init() { build(); }

    void buildDrawsFrameMarginAndFinger()
    {
        QCOMPARE(colouring->currentPot(), 1);
        for (Point p : {Point{2, 2}, Point{478, 2}, Point{478, 287}, Point{2, 287}, Point{240, 2}, Point{2, 150}})
            QCOMPARE(pixel(p), clBlack);
        for (Point p : {Point{0, 0}, Point{1, 1}, Point{479, 200}, Point{240, 384}, Point{0, 384}})
            QCOMPARE(pixel(p), clSilver);
        QCOMPARE(pixel(3, 3), clWhite);
        QCOMPARE(test::fingerBandFault(picture, finger(), 45), std::nullopt);
    }

    void buildPoursTheDefaultColours_data()
    {
        QTest::addColumn<int>("pot");
        QTest::addColumn<TColor>("colour");
        const std::array<TColor, 12> colours = {clRed,     clLime,   clBlue,  clWhite,  clYellow, clAqua,
                                                clFuchsia, 0x0080FF, clOlive, 0xFF8000, 0x00FFA0, 0xA0FFA0};
        for (int pot = 1; pot <= 12; ++pot)
            QTest::addRow("pot %d", pot) << pot << colours[std::size_t(pot - 1)];
    }
    void buildPoursTheDefaultColours()
    {
        QFETCH(int, pot);
        QFETCH(TColor, colour);
        QCOMPARE(seedOf(pot), colour);
        // The paint stops at the pot's walls.
        QCOMPARE(pixel(35 * pot - 3, 325), clBlack);
        QCOMPARE(pixel(35 * pot - 4, 325), clWhite);
    }

    void stripRowsPick_data()
    {
        QTest::addColumn<QPoint>("click");
        QTest::newRow("first row of the strip") << QPoint(110, 287);
        QTest::newRow("finger band") << QPoint(110, 350);
        QTest::newRow("silver band below") << QPoint(110, 370);
        QTest::newRow("last row") << QPoint(110, 384);
    }
    void stripRowsPick()
    {
        QFETCH(QPoint, click);
        const Picture before = picture;
        QVERIFY(Colouring::onPotStrip({click.x(), click.y()}));
        QVERIFY(colouring->pickPot(picture, {click.x(), click.y()}, finger()));
        QCOMPARE(colouring->currentPot(), 3);
        for (int x = 0; x < 480; ++x)
            QCOMPARE(pixel(x, 286), before.pixel(x, 286));
    }

    void lowestRowOfTheFramePaints()
    {
        QVERIFY(!Colouring::onPotStrip({110, 286}));
        colouring->fill(picture, {110, 286}, kMix);
        QCOMPARE(colouring->currentPot(), 1);
        QCOMPARE(pixel(110, 286), kMix);
        QCOMPARE(pixel(3, 3), kMix);
        QCOMPARE(pixel(kInsideTheSquare), clWhite);
    }

    // Black is every outline, all joined through the frame. A click on it
    // once recoloured every black pixel connected to it, the frame and the
    // pots' walls with them; now it paints nothing and is no step.
    void clickingABlackLinePaintsNothing_data()
    {
        QTest::addColumn<QPoint>("click");
        QTest::newRow("the drawing's line") << QPoint(52, 100);
        QTest::newRow("the frame's left column") << QPoint(2, 150);
        QTest::newRow("the frame's top row") << QPoint(240, 2);
    }
    void clickingABlackLinePaintsNothing()
    {
        QFETCH(QPoint, click);
        const Picture before = picture;
        QVERIFY(colouring->fill(picture, {click.x(), click.y()}, kMix).box.isEmpty());
        QVERIFY(picture == before);
        QCOMPARE(colouring->undoable(), std::size_t(0));
        QVERIFY(!colouring->isModified());
    }

    // What once went wrong after an outline click: the import flooded out of
    // the pot through the recoloured walls, and a pot whose paint equals the
    // outlines' new colour dragged them along at each slider move. Played
    // with and without the click, the picture ends the same.
    void anOutlineClickLeavesNoTrace_data()
    {
        QTest::addColumn<Actions>("before");
        QTest::addColumn<Actions>("after");
        QTest::newRow("then the import") << Actions{Action::PickPot4} << Actions{Action::Import};
        QTest::newRow("then a slider move, the pot's paint the outline's mix")
            << Actions{Action::PickPot4, Action::SliderToMix} << Actions{Action::SliderToOtherMix};
    }
    void anOutlineClickLeavesNoTrace()
    {
        QFETCH(Actions, before);
        QFETCH(Actions, after);
        play(before + after);
        const Picture withoutTheClick = picture;
        build();
        play(before + Actions{Action::ClickOutline} + after);
        QVERIFY(picture == withoutTheClick);
        QCOMPARE(pixel(2, 2), clBlack);
        QCOMPARE(pixel(0, 0), clSilver);
    }

    // Each operation gives back a box holding every pixel it changed; a fill,
    // an undo and a redo give exactly the box of those pixels.
    void operationsReportTheBoxTheyChanged_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("exact");
        QTest::newRow("fill") << "fill" << true;
        QTest::newRow("pick") << "pick" << false;
        QTest::newRow("pot edit") << "edit" << true;
        QTest::newRow("import") << "import" << false;
        QTest::newRow("undo") << "undo" << true;
        QTest::newRow("redo") << "redo" << true;
        QTest::newRow("load") << "load" << false;
    }
    void operationsReportTheBoxTheyChanged()
    {
        QFETCH(QString, operation);
        QFETCH(bool, exact);
        colouring->fill(picture, {kInsideTheSquare.x, kInsideTheSquare.y}, kMix);
        if (operation == "redo")
            colouring->undo(picture);
        const Picture before = picture;
        PixelBox box;
        if (operation == "fill")
            box = colouring->fill(picture, {20, 20}, kMix).box;
        else if (operation == "pick")
            box = colouring->pickPot(picture, {185, 300}, finger())->change.box;
        else if (operation == "edit")
            box = colouring->editPot(picture, kOtherMix).box;
        else if (operation == "import")
            box = colouring->importIntoPot(picture, kOtherMix).box;
        else if (operation == "undo")
            box = colouring->undo(picture)->box;
        else if (operation == "redo")
            box = colouring->redo(picture)->box;
        else
            box = colouring->load(picture, pageOf(squareDrawing(200, 100)), "autre").box;
        const PixelBox changed = differences(before, picture);
        QVERIFY(!changed.isEmpty());
        if (exact)
            QVERIFY(box == changed);
        else
            QVERIFY(holds(box, changed));
    }

    // Fills, undo and redo are steps; picks, pot edits and imports are not;
    // and what is worth saving is told apart from a pick.
    void stepsAndWhatIsLeftToSave_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("modified");
        QTest::newRow("nothing") << "" << 0 << false;
        QTest::newRow("a fill") << "fill" << 1 << true;
        QTest::newRow("a fill, saved, then one that changes nothing") << "same fill" << 1 << false;
        QTest::newRow("a pick") << "pick" << 0 << false;
        QTest::newRow("a pot edit") << "edit" << 0 << true;
        QTest::newRow("an import") << "import" << 0 << true;
        QTest::newRow("an undo") << "undo" << 0 << true;
        QTest::newRow("a fill, then saved") << "saved" << 1 << false;
        QTest::newRow("a load") << "load" << 1 << false;
    }
    void stepsAndWhatIsLeftToSave()
    {
        QFETCH(QString, operation);
        QFETCH(int, steps);
        QFETCH(bool, modified);
        const Point inside{kInsideTheSquare.x, kInsideTheSquare.y};
        if (operation == "fill" || operation == "same fill" || operation == "undo" || operation == "saved")
            colouring->fill(picture, inside, kMix);
        if (operation == "same fill") {
            colouring->markSaved();
            colouring->fill(picture, inside, kMix);
        }
        if (operation == "undo")
            colouring->undo(picture);
        if (operation == "saved")
            colouring->markSaved();
        if (operation == "pick")
            colouring->pickPot(picture, {150, 300}, finger());
        if (operation == "edit")
            colouring->editPot(picture, kMix);
        if (operation == "import")
            colouring->importIntoPot(picture, kMix);
        if (operation == "load")
            colouring->load(picture, pageOf(squareDrawing(200, 100)), "autre");
        QCOMPARE(colouring->undoable(), std::size_t(steps));
        QCOMPARE(colouring->isModified(), modified);
    }

    // Undoing a load gives back the picture, the pot and the name of before;
    // redoing it the loaded picture with pot 1. Over noise the load is kept
    // as a copy of the picture before, over a drawing as its changed runs.
    void undoOfALoadGivesEverythingBack_data()
    {
        QTest::addColumn<bool>("noise");
        QTest::newRow("a drawing over the square") << false;
        QTest::newRow("noise over noise") << true;
    }
    void undoOfALoadGivesEverythingBack()
    {
        QFETCH(bool, noise);
        std::mt19937 random(7);
        if (noise)
            build(noisyPage(random));
        colouring->pickPot(picture, {185, 300}, finger());
        colouring->editPot(picture, kOtherMix);
        const Picture before = picture;
        colouring->load(picture, pageOf(noise ? noisyPage(random) : squareDrawing(200, 100)), "autre");
        const Picture loaded = picture;
        QVERIFY(loaded != before);
        QCOMPARE(colouring->currentPot(), 1);
        // The lighter of the two forms, and a step's few bytes besides.
        const std::size_t lighter =
            std::min(PixelDelta::between(before, loaded).bytes(), CompactPicture(before).bytes());
        QVERIFY2(colouring->historyBytes() <= lighter + 1024, qPrintable(QString::number(colouring->historyBytes())));

        QVERIFY(colouring->undo(picture));
        QVERIFY(picture == before);
        QCOMPARE(colouring->currentPot(), 5);
        QCOMPARE(colouring->drawingName(), std::string("square"));
        QVERIFY(colouring->redo(picture));
        QVERIFY(picture == loaded);
        QCOMPARE(colouring->currentPot(), 1);
        QCOMPARE(colouring->drawingName(), std::string("autre"));
        QVERIFY(colouring->undo(picture));
        QVERIFY(picture == before);
    }

    // The hundred fills the README promises fit, going round the clown's
    // regions, in a fraction of the budget.
    void aHundredFillsOfTheClownFit()
    {
        build(pictureFile("clown.bmp"));
        std::vector<Point> seeds;
        for (int y = 10; y <= 280 && seeds.size() < 100; y += 27)
            for (int x = 10; x <= 470 && seeds.size() < 100; x += 47)
                if (pixel(x, y) != clBlack)
                    seeds.push_back({x, y});
        QCOMPARE(seeds.size(), std::size_t(100));
        for (std::size_t i = 0; i < seeds.size(); ++i)
            colouring->fill(picture, seeds[i], rgb(254, 1 + int(i), 1));
        QCOMPARE(colouring->undoable(), std::size_t(100));
        QVERIFY2(colouring->historyBytes() < std::size_t(2) << 20, qPrintable(QString::number(colouring->historyBytes())));
    }

    // A hundred pages of noise loaded one over the other: the history's own
    // count, the heap in use and the process's resident memory all grow by
    // less than the README's 32 MiB.
    void aHundredNoisyLoadsStayWithinTheBudget()
    {
        constexpr std::size_t kBudget = std::size_t(32) << 20;
        std::mt19937 random(2027);
        std::vector<Colouring::Page> pages;
        for (int i = 0; i < 100; ++i)
            pages.push_back(pageOf(noisyPage(random)));
        const std::size_t residentBefore = residentBytes();
        const std::size_t heapBefore = mallinfo2().uordblks;
        for (const Colouring::Page& page : pages) {
            colouring->load(picture, page, "bruit");
            QVERIFY(colouring->historyBytes() <= kBudget);
        }
        QVERIFY(colouring->undoable() > 0);
        qInfo("history %zu KiB for %zu steps", colouring->historyBytes() >> 10, colouring->undoable());
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer's allocator keeps freed memory: the heap and the resident memory say nothing here");
#else
        const std::size_t heapGrowth = mallinfo2().uordblks - heapBefore;
        const std::size_t residentGrowth = residentBytes() - residentBefore;
        qInfo("heap +%zu KiB, resident +%zu KiB", heapGrowth >> 10, residentGrowth >> 10);
        QVERIFY(heapGrowth <= kBudget);
        QVERIFY(residentGrowth <= kBudget);
#endif
    }
};

QTEST_APPLESS_MAIN(TestColouring)
#include "test_colouring.moc"
