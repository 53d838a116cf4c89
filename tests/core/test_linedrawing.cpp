#include "core/LineDrawing.h"

#include <QTest>

#include <random>

using namespace prismela;

namespace {

constexpr int kRoomWidth = 477;
constexpr int kRoomHeight = 286;

Picture fitted(const Picture& page, FittedLineDrawing* sizes = nullptr)
{
    FittedLineDrawing drawing(page.width(), page.height(), kRoomWidth, kRoomHeight);
    std::vector<TColor> row(std::size_t(page.width()));
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x)
            row[std::size_t(x)] = page.pixel(x, y);
        if (!drawing.addRow(row))
            return {};
    }
    if (sizes)
        *sizes = drawing;
    return drawing.take();
}

// The white regions of a picture under four-neighbour filling: each white
// pixel's region number, -1 for black.
std::vector<int> whiteRegions(const Picture& p)
{
    std::vector<int> region(std::size_t(p.width()) * std::size_t(p.height()), -1);
    int next = 0;
    std::vector<std::pair<int, int>> stack;
    for (int y0 = 0; y0 < p.height(); ++y0)
        for (int x0 = 0; x0 < p.width(); ++x0) {
            if (p.pixel(x0, y0) != clWhite || region[std::size_t(y0) * p.width() + x0] >= 0)
                continue;
            stack.push_back({x0, y0});
            region[std::size_t(y0) * p.width() + x0] = next;
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                for (const auto& [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
                    if (p.pixel(nx, ny) != clWhite || region[std::size_t(ny) * p.width() + nx] >= 0)
                        continue;
                    region[std::size_t(ny) * p.width() + nx] = next;
                    stack.push_back({nx, ny});
                }
            }
            ++next;
        }
    return region;
}

// A page of random outlines: rings, lines from edge to edge, single dots.
Picture randomPage(std::mt19937& random)
{
    std::uniform_int_distribution<int> side(1, 1400);
    Picture page(side(random), side(random), clWhite);
    const auto any = [&random](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
    for (int shape = any(12); shape >= 0; --shape) {
        const int x0 = any(page.width());
        const int y0 = any(page.height());
        const int x1 = x0 + any(page.width() - x0);
        const int y1 = y0 + any(page.height() - y0);
        switch (any(4)) {
        case 0:  // a rectangle's outline, one pixel thin
            for (int x = x0; x <= x1; ++x) {
                page.setPixel(x, y0, clBlack);
                page.setPixel(x, y1, clBlack);
            }
            for (int y = y0; y <= y1; ++y) {
                page.setPixel(x0, y, clBlack);
                page.setPixel(x1, y, clBlack);
            }
            break;
        case 1:  // a line across the whole page
            for (int x = 0; x < page.width(); ++x)
                page.setPixel(x, y0, clBlack);
            break;
        case 2:  // a diagonal: a path that four-neighbour filling cannot cross
            for (int i = 0; x0 + i <= x1 && y0 + i <= y1; ++i)
                page.setPixel(x0 + i, y0 + i, clBlack);
            break;
        default:
            page.setPixel(x0, y0, clBlack);
        }
    }
    return page;
}

}  // namespace

class TestLineDrawing : public QObject {
    Q_OBJECT
private slots:
    // A page that fits stays as it is; a larger one fills the room on the
    // side that is the larger against it, the other side in proportion.
    void sizes_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QRect>("fitted");  // within the room, or the page's own size at (0, 0)
        QTest::addColumn<QSize>("drawing");
        QTest::newRow("the default drawing's size") << QSize(477, 286) << QRect(0, 0, 477, 286) << QSize(477, 286);
        QTest::newRow("smaller") << QSize(60, 40) << QRect(0, 0, 60, 40) << QSize(60, 40);
        QTest::newRow("twice the size") << QSize(954, 572) << QRect(0, 0, 477, 286) << QSize(477, 286);
        QTest::newRow("one column too wide") << QSize(478, 100) << QRect(0, 93, 477, 100) << QSize(477, 286);
        QTest::newRow("square 4096") << QSize(4096, 4096) << QRect(95, 0, 286, 286) << QSize(477, 286);
        QTest::newRow("A4 portrait at 150 dpi") << QSize(1240, 1754) << QRect(137, 0, 202, 286) << QSize(477, 286);
        QTest::newRow("a strip") << QSize(5000, 3) << QRect(0, 142, 477, 1) << QSize(477, 286);
        QTest::newRow("a thread") << QSize(1, 5000) << QRect(238, 0, 1, 286) << QSize(477, 286);
    }
    void sizes()
    {
        QFETCH(QSize, page);
        QFETCH(QRect, fitted);
        QFETCH(QSize, drawing);
        FittedLineDrawing fit(page.width(), page.height(), kRoomWidth, kRoomHeight);
        QCOMPARE(QSize(fit.fittedWidth(), fit.fittedHeight()), fitted.size());
        const Picture white = ::fitted(Picture(page.width(), page.height(), clWhite));
        QCOMPARE(QSize(white.width(), white.height()), drawing);
        if (drawing == page)
            return;
        // The page's edges are drawn where there is room around it, and
        // everything else is white.
        for (int y = 0; y < white.height(); ++y)
            for (int x = 0; x < white.width(); ++x) {
                const bool edge = fitted.adjusted(-1, -1, 1, 1).contains(x, y) && !fitted.contains(x, y);
                if (white.pixel(x, y) != (edge ? clBlack : clWhite))
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
            }
    }

    // A reduced pixel is black when any pixel under it is: a one-pixel
    // line or dot survives a fourfold reduction, wherever it lies.
    void anyInkUnderAPixelDrawsIt_data()
    {
        QTest::addColumn<QPoint>("ink");
        QTest::addColumn<QPoint>("drawn");
        // 1908 x 1144 is four times the room: each reduced pixel covers 4 x 4.
        QTest::newRow("top-left corner of a block") << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("bottom-right corner of a block") << QPoint(7, 11) << QPoint(1, 2);
        QTest::newRow("last pixel") << QPoint(1907, 1143) << QPoint(476, 285);
    }
    void anyInkUnderAPixelDrawsIt()
    {
        QFETCH(QPoint, ink);
        QFETCH(QPoint, drawn);
        Picture page(1908, 1144, clWhite);
        page.setPixel(ink.x(), ink.y(), rgb(100, 100, 100));
        const Picture drawing = fitted(page);
        for (int y = 0; y < drawing.height(); ++y)
            for (int x = 0; x < drawing.width(); ++x)
                if (drawing.pixel(x, y) != (QPoint(x, y) == drawn ? clBlack : clWhite))
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
    }

    // Whatever the page, two of its regions never meet in the reduction:
    // all of a reduced white region lies over one region of the page, and the
    // white around the page is a region of its own.
    void regionsApartStayApart()
    {
        std::mt19937 random(20270102);
        for (int trial = 0; trial < 40; ++trial) {
            const Picture page = randomPage(random);
            FittedLineDrawing fit(page.width(), page.height(), kRoomWidth, kRoomHeight);
            const Picture drawing = fitted(page, &fit);
            const bool reduced = drawing.width() != page.width() || drawing.height() != page.height();
            const int left = reduced ? (kRoomWidth - fit.fittedWidth()) / 2 : 0;
            const int top = reduced ? (kRoomHeight - fit.fittedHeight()) / 2 : 0;
            const std::vector<int> pageRegions = whiteRegions(page);
            const std::vector<int> drawnRegions = whiteRegions(drawing);
            // For each reduced region, the page region it lies over (-2: the white around the page).
            std::vector<int> over(drawnRegions.size(), -1);
            for (int y = 0; y < drawing.height(); ++y)
                for (int x = 0; x < drawing.width(); ++x) {
                    const int drawn = drawnRegions[std::size_t(y) * drawing.width() + x];
                    if (drawn < 0)
                        continue;
                    const bool onPage = x >= left && x < left + fit.fittedWidth() && y >= top &&
                                        y < top + fit.fittedHeight();
                    // A white reduced pixel has only white under it: the first
                    // page pixel that falls on it tells the region.
                    int under = -2;
                    if (onPage) {
                        const int firstX = int((std::int64_t(x - left) * page.width() + fit.fittedWidth() - 1) /
                                               fit.fittedWidth());
                        const int firstY = int((std::int64_t(y - top) * page.height() + fit.fittedHeight() - 1) /
                                               fit.fittedHeight());
                        under = pageRegions[std::size_t(firstY) * page.width() + firstX];
                        QVERIFY2(under >= 0, "a white pixel over ink");
                    }
                    int& seen = over[std::size_t(drawn)];
                    if (seen == -1)
                        seen = under;
                    if (seen != under)
                        QFAIL(qPrintable(QStringLiteral("trial %1, a %2 x %3 page: two regions meet at (%4, %5)")
                                             .arg(trial)
                                             .arg(page.width())
                                             .arg(page.height())
                                             .arg(x)
                                             .arg(y)));
                }
        }
    }

    // Colour anywhere refuses the page, however far down it comes.
    void colourRefusesThePage()
    {
        Picture page(2000, 900, clWhite);
        page.setPixel(1999, 899, rgb(255, 200, 200));
        QVERIFY(fitted(page).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestLineDrawing)
#include "test_linedrawing.moc"
