// The paint pots, the finger and the default drawing, read as the program
// reads them: the pots and the finger from the embedded resources, the
// drawing from the file the build puts beside the executable.
#include "core/Bmp.h"
#include "core/Canvas.h"
#include "platform/Resources.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <array>
#include <vector>

using namespace prismela;

namespace {

const QString kClownPath = QStringLiteral(PRISMELA_PICTURE_DIR "/clown.bmp");

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

DecodedBmp decode(const QByteArray& bytes)
{
    return decodeBmp(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
}

// The black columns of one pot, counted from its left wall, row by row.
struct OutlineRows {
    int first;
    int last;
    std::vector<int> columns;
};

std::vector<int> columnsFrom(int first, int last)
{
    std::vector<int> columns;
    for (int c = first; c <= last; ++c)
        columns.push_back(c);
    return columns;
}

const std::vector<OutlineRows> kPotOutline{
    {13, 13, {6, 24}},        {14, 19, {7, 23}}, {20, 20, {6, 7, 23, 24}}, {21, 21, {4, 5, 25, 26}},
    {22, 22, {3, 27}},        {23, 23, {2, 28}}, {24, 25, {1, 29}},         {26, 30, {0, 30}},
    {31, 31, columnsFrom(0, 30)}, {32, 45, {0, 30}}, {46, 47, {1, 29}},     {48, 48, {2, 28}},
    {49, 49, {3, 27}},        {50, 50, {4, 5, 25, 26}},
};

int potLeftWall(int pot)
{
    return 35 * pot - 5;
}

bool isBlackOfPots(int x, int y)
{
    if (x == 0 || x == 476 || y == 0 || y == 77 || y == 51)
        return true;
    for (int pot = 1; pot <= 12; ++pot)
        for (const OutlineRows& rows : kPotOutline)
            if (y >= rows.first && y <= rows.last)
                for (const int c : rows.columns)
                    if (x == potLeftWall(pot) + c)
                        return true;
    return false;
}

struct Box {
    int left = 1 << 20;
    int top = 1 << 20;
    int right = -1;
    int bottom = -1;
    void add(int x, int y)
    {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
    bool operator==(const Box&) const = default;
};

char* toString(const Box& b)
{
    return qstrdup(qPrintable(QStringLiteral("x %1..%2, y %3..%4").arg(b.left).arg(b.right).arg(b.top).arg(b.bottom)));
}

// The first pixel that breaks the rule, or nothing.
template <typename Rule>
QString firstPixelAgainst(const Picture& p, Rule rule)
{
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (!rule(x, y))
                return QStringLiteral("(%1, %2)").arg(x).arg(y);
    return {};
}

enum class Neighbours { Four, Eight };

// The white region around a seed, spreading to four or to eight neighbours,
// and never onto the pixels outside `limits`.
std::vector<Point> whiteRegion(const Picture& p, Point seed, Neighbours n, const Box& limits,
                               std::vector<int>& label, int id)
{
    static constexpr std::array<Point, 8> kSteps{
        Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}, Point{1, 1}, Point{1, -1}, Point{-1, 1}, Point{-1, -1}};
    const std::size_t steps = n == Neighbours::Four ? 4 : 8;
    std::vector<Point> region{seed};
    label[std::size_t(seed.y) * p.width() + seed.x] = id;
    for (std::size_t i = 0; i < region.size(); ++i)
        for (std::size_t s = 0; s < steps; ++s) {
            const Point q{region[i].x + kSteps[s].x, region[i].y + kSteps[s].y};
            if (q.x < limits.left || q.x > limits.right || q.y < limits.top || q.y > limits.bottom)
                continue;
            int& l = label[std::size_t(q.y) * p.width() + q.x];
            if (l == 0 && p.pixel(q.x, q.y) == clWhite) {
                l = id;
                region.push_back(q);
            }
        }
    return region;
}

// Every white region inside `limits`, as a label per pixel (0 for black).
struct Labelling {
    std::vector<int> label;
    std::vector<std::size_t> sizes;
};

Labelling labelWhite(const Picture& p, Neighbours n, const Box& limits)
{
    Labelling result{std::vector<int>(std::size_t(p.width()) * p.height(), 0), {}};
    for (int y = limits.top; y <= limits.bottom; ++y)
        for (int x = limits.left; x <= limits.right; ++x)
            if (result.label[std::size_t(y) * p.width() + x] == 0 && p.pixel(x, y) == clWhite)
                result.sizes.push_back(
                    whiteRegion(p, {x, y}, n, limits, result.label, int(result.sizes.size()) + 1).size());
    return result;
}

Box wholeOf(const Picture& p)
{
    return {0, 0, p.width() - 1, p.height() - 1};
}

}  // namespace

class TestPotsClown : public QObject {
    Q_OBJECT
private slots:
    void formats_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("bitsPerPixel");
        const auto palette16 = standardPalette16();
        QTest::addColumn<std::vector<TColor>>("palette");
        const std::vector<TColor> sixteen(palette16.begin(), palette16.end());
        QTest::newRow("pots") << ":/pictures/POTS.bmp" << 477 << 78 << 4 << sixteen;
        QTest::newRow("doigt") << ":/pictures/DOIGT.bmp" << 25 << 25 << 4 << sixteen;
        QTest::newRow("clown") << kClownPath << 477 << 286 << 1 << std::vector<TColor>{clBlack, clWhite};
    }

    void formats()
    {
        QFETCH(QString, path);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, bitsPerPixel);
        QFETCH(std::vector<TColor>, palette);
        const QByteArray bytes = readAll(path);
        QVERIFY2(bytes.size() > 30, qPrintable(path));
        // What the paint screen reads before it accepts a picture.
        QCOMPARE(int(std::uint8_t(bytes[28])), bitsPerPixel);
        QCOMPARE(int(std::uint8_t(bytes[29])), 0);
        const DecodedBmp decoded = decode(bytes);
        QCOMPARE(decoded.error, BmpError::None);
        QCOMPARE(decoded.info.width, width);
        QCOMPARE(decoded.info.height, height);
        QCOMPARE(decoded.info.bitsPerPixel, bitsPerPixel);
        QCOMPARE(decoded.info.compression, 0u);
        QVERIFY(decoded.info.palette == palette);
        const Picture& p = decoded.picture;
        QCOMPARE(firstPixelAgainst(p, [&](int x, int y) { return p.pixel(x, y) == clBlack || p.pixel(x, y) == clWhite; }),
                 QString());
    }

    void resourcesLoadByTheirLowerCaseNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("pots") << "pots" << ":/pictures/POTS.bmp";
        QTest::newRow("doigt") << "doigt" << ":/pictures/DOIGT.bmp";
    }

    void resourcesLoadByTheirLowerCaseNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QVERIFY(Resources::bitmap(name) == decode(readAll(path)).picture);
    }

    void potsAreBlackExactlyOnTheirOutlines()
    {
        const Picture pots = Resources::bitmap("pots");
        QCOMPARE(firstPixelAgainst(pots, [&](int x, int y) { return (pots.pixel(x, y) == clBlack) == isBlackOfPots(x, y); }),
                 QString());
    }

    void potPaintFillsItsRegionOnly_data()
    {
        QTest::addColumn<int>("pot");
        for (int pot = 1; pot <= 12; ++pot)
            QTest::addRow("pot %d", pot) << pot;
    }

    // Laid out as the paint screen lays it: the strip at (2, 287), each pot
    // filled from its seed up to black.
    void potPaintFillsItsRegionOnly()
    {
        QFETCH(int, pot);
        Picture screen(480, 385, clWhite);
        Canvas canvas(screen);
        canvas.Draw(2, 287, Resources::bitmap("pots"));
        const Picture before = screen;
        const Point seed{35 * pot + 10, 325};
        QCOMPARE(screen.pixel(seed.x, seed.y), clWhite);
        canvas.brush.setColor(clRed);
        canvas.FloodFill(seed.x, seed.y, clBlack, FillStyle::Border);

        Box painted;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                if (screen.pixel(x, y) != before.pixel(x, y))
                    painted.add(x, y);
        QCOMPARE(painted, (Box{35 * pot - 2, 319, 35 * pot + 26, 337}));
    }

    // The base of each pot steps diagonally: following corners, the paint
    // would run out of the pot and over the whole strip.
    void paintSpreadingToCornersLeaksOutOfThePot()
    {
        const Picture pots = Resources::bitmap("pots");
        const Box paint{31, 32, 59, 50};  // pot 1's paint, in the strip's own pixels
        const Point seed{43, 38};
        std::vector<int> label(std::size_t(pots.width()) * pots.height(), 0);
        const auto four = whiteRegion(pots, seed, Neighbours::Four, wholeOf(pots), label, 1);
        std::fill(label.begin(), label.end(), 0);
        const auto eight = whiteRegion(pots, seed, Neighbours::Eight, wholeOf(pots), label, 1);
        auto inPaint = [&](Point q) {
            return q.x >= paint.left && q.x <= paint.right && q.y >= paint.top && q.y <= paint.bottom;
        };
        QVERIFY(std::all_of(four.begin(), four.end(), inPaint));
        QVERIFY(!std::all_of(eight.begin(), eight.end(), inPaint));
        // It even reaches the gaps above the pots.
        QCOMPARE(label[std::size_t(5) * pots.width() + 5], 1);
    }

    // What the frame leaves of the drawing: its outermost pixels lie under it.
    void clownHasEnoughRegionsToColour()
    {
        const Picture clown = BitmapFile(kClownPath).picture();
        const Box visible{1, 1, clown.width() - 2, clown.height() - 2};
        const Labelling regions = labelWhite(clown, Neighbours::Four, visible);
        QVERIFY2(regions.sizes.size() >= 30, qPrintable(QString::number(regions.sizes.size())));
        const auto smallest = *std::min_element(regions.sizes.begin(), regions.sizes.end());
        QVERIFY2(smallest >= 40, qPrintable(QString::number(smallest)));
    }

    // No two regions meet corner to corner: a fill that also followed
    // diagonals would find the very same regions.
    void clownRegionsAreClosedAtTheCorners()
    {
        const Picture clown = BitmapFile(kClownPath).picture();
        const Box visible{1, 1, clown.width() - 2, clown.height() - 2};
        QCOMPARE(labelWhite(clown, Neighbours::Eight, visible).sizes.size(),
                 labelWhite(clown, Neighbours::Four, visible).sizes.size());
    }
};

QTEST_GUILESS_MAIN(TestPotsClown)
#include "test_pots_clown.moc"
