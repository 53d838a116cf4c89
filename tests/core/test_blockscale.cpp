#include "core/BlockScale.h"

#include <QTest>

#include <vector>

using namespace prismela;

class TestBlockScale : public QObject {
    Q_OBJECT
private slots:
    // At every zoom by halves each picture pixel's block starts at
    // floor(zoom x) and holds the device pixels up to the next block, left
    // of the picture too (a drag beyond its edge).
    void blocksTileTheDevicePixels_data()
    {
        QTest::addColumn<int>("halves");
        for (int halves = 2; halves <= 8; ++halves)
            QTest::addRow("zoom %g", halves / 2.0) << halves;
    }

    void blocksTileTheDevicePixels()
    {
        QFETCH(int, halves);
        const BlockScale blocks(halves);
        for (int x = -7; x < 40; ++x) {
            QCOMPARE(blocks.firstDevice(x), int(std::floor(x * halves / 2.0)));
            for (int d = blocks.firstDevice(x); d < blocks.firstDevice(x + 1); ++d)
                QCOMPARE(blocks.pixelAt(d), x);
        }
    }

    // 1.5: blocks one and two device pixels wide in turn.
    void halfStepBlocks()
    {
        const BlockScale blocks(3);
        const int pixels[] = {0, 1, 1, 2, 3, 3, 4, 5, 5};
        for (int d = 0; d < 9; ++d)
            QCOMPARE(blocks.pixelAt(d), pixels[d]);
    }

    // A device rectangle anywhere in the enlarged picture is each device
    // pixel's picture pixel; past the last block, the last pixel.
    void enlargedPartIsNearestNeighbour_data()
    {
        QTest::addColumn<int>("halves");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("1.5, whole picture") << 3 << 0 << 0 << 10 << 7;
        QTest::newRow("1.5, inside, odd edges") << 3 << 1 << 2 << 7 << 4;
        QTest::newRow("2.5, last blocks") << 5 << 9 << 6 << 8 << 6;
        QTest::newRow("3.5, one device pixel") << 7 << 12 << 11 << 1 << 1;
        QTest::newRow("1.5, past the last block") << 3 << 8 << 5 << 4 << 3;
    }

    void enlargedPartIsNearestNeighbour()
    {
        QFETCH(int, halves);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, height);
        Picture picture(7, 5);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                picture.bits()[y * 7 + x] = std::uint32_t(0x10000 * x + y);
        const BlockScale blocks(halves);
        const int stride = width + 3;
        std::vector<std::uint32_t> out(std::size_t(stride * height), 0xDEADu);
        blocks.enlarge(picture.view(), left, top, width, height, out.data(), stride);
        for (int j = 0; j < height; ++j)
            for (int i = 0; i < width; ++i)
                QCOMPARE(out[std::size_t(j * stride + i)],
                         picture.view().row(std::min(blocks.pixelAt(top + j), 4))[std::min(blocks.pixelAt(left + i), 6)]);
        // Nothing written between the rows.
        QCOMPARE(out[std::size_t(width)], 0xDEADu);
    }
};

QTEST_APPLESS_MAIN(TestBlockScale)
#include "test_blockscale.moc"
