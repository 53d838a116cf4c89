#include "core/PhotoLayers.h"

#include <QTest>

using namespace prismela;

namespace {

// A 4 x 2 photo: pure lights, a mix, the greys' ends and a mid grey.
Picture fixture()
{
    Picture photo(4, 2);
    const TColor pixels[2][4] = {
        {rgb(255, 0, 0), rgb(200, 100, 50), rgb(255, 255, 255), rgb(0, 0, 0)},
        {rgb(0, 255, 128), rgb(0, 0, 255), rgb(128, 128, 128), rgb(255, 255, 0)},
    };
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            photo.setPixel(x, y, pixels[y][x]);
    return photo;
}

}  // namespace

Q_DECLARE_METATYPE(prismela::PhotoLayer)

class TestPhotoLayers : public QObject {
    Q_OBJECT
private slots:
    // Enlarged, each pixel of the photo a sharp block, centred in the box
    // on the background, the proportions kept whichever side is the longer.
    void fitEnlargesInBlocks_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("photoBox");
        // The panes of the additive picture, wider than tall.
        QTest::newRow("top pane") << 236 << 180 << QRect(0, 31, 236, 118);
        QTest::newRow("bottom pane") << 236 << 178 << QRect(0, 30, 236, 118);
        QTest::newRow("tall box") << 8 << 20 << QRect(0, 8, 8, 4);
        QTest::newRow("short box") << 40 << 4 << QRect(16, 0, 8, 4);
    }
    void fitEnlargesInBlocks()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QRect, photoBox);
        const Picture photo = fixture();
        const TColor background = rgb(1, 2, 3);
        const Picture fitted = fitPhoto(photo, width, height, background);
        QCOMPARE(fitted.width(), width);
        QCOMPARE(fitted.height(), height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const QPoint at(x, y);
                const TColor expected =
                    photoBox.contains(at)
                        ? photo.pixel((x - photoBox.left()) * 4 / photoBox.width(), (y - photoBox.top()) * 2 / photoBox.height())
                        : background;
                QCOMPARE(fitted.pixel(x, y), expected);
            }
    }

    // Reduced, each pixel the rounded mean of those it covers.
    void fitReducesByMeans()
    {
        const Picture fitted = fitPhoto(fixture(), 2, 1, clBlack);
        QCOMPARE(fitted.pixel(0, 0), rgb((255 + 200 + 0 + 0 + 2) / 4, (0 + 100 + 255 + 0 + 2) / 4, (0 + 50 + 128 + 255 + 2) / 4));
        QCOMPARE(fitted.pixel(1, 0), rgb((255 + 0 + 128 + 255 + 2) / 4, (255 + 0 + 128 + 255 + 2) / 4, (255 + 0 + 128 + 0 + 2) / 4));
    }

    void nothingToFit()
    {
        QCOMPARE(fitPhoto(Picture(), 3, 2, clWhite), Picture(3, 2, clWhite));
        QVERIFY(fitPhoto(fixture(), 0, 5, clWhite).isEmpty());
    }

    // One pixel of the photo in every layer, the sliders full (255 for the
    // lights, 254 for the inks as on their screen) and part way.
    void layerOfAPixel_data()
    {
        QTest::addColumn<PhotoLayer>("layer");
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<TColor>("colour");
        const QList<int> full{255, 255, 255};
        const QList<int> fullInk{254, 254, 254};
        const QList<int> part{128, 64, 1};
        // The pixel is rgb(200, 100, 50): inks 55, 155, 205.
        QTest::newRow("red") << PhotoLayer::Red << full << rgb(200, 0, 0);
        QTest::newRow("green") << PhotoLayer::Green << full << rgb(0, 100, 0);
        QTest::newRow("blue") << PhotoLayer::Blue << full << rgb(0, 0, 50);
        QTest::newRow("lights") << PhotoLayer::Lights << full << rgb(200, 100, 50);
        QTest::newRow("lights, part way") << PhotoLayer::Lights << part << rgb(100, 25, 0);
        QTest::newRow("red, part way") << PhotoLayer::Red << part << rgb(100, 0, 0);
        QTest::newRow("cyan") << PhotoLayer::Cyan << fullInk << rgb(255 - 55, 255, 255);
        QTest::newRow("magenta") << PhotoLayer::Magenta << fullInk << rgb(255, 255 - 154, 255);
        QTest::newRow("yellow") << PhotoLayer::Yellow << fullInk << rgb(255, 255, 255 - 204);
        QTest::newRow("overprint") << PhotoLayer::Overprint << fullInk << rgb(255 - 55, 255 - 154, 255 - 204);
        QTest::newRow("overprint, part way") << PhotoLayer::Overprint << part << rgb(255 - 28, 255 - 39, 255 - 1);
    }
    void layerOfAPixel()
    {
        QFETCH(PhotoLayer, layer);
        QFETCH(QList<int>, positions);
        QFETCH(TColor, colour);
        QCOMPARE(layerColour(rgb(200, 100, 50), layer, {positions[0], positions[1], positions[2]}), colour);
    }

    // A layer drawn onto a surface lands where it is told, clipped, and
    // leaves the rest as it was.
    void drawnOntoASurface()
    {
        Picture surface(5, 3, clWhite);
        drawPhotoLayer(surface.view(), 2, 1, fixture(), PhotoLayer::Red, {255, 255, 255});
        const TColor w = clWhite;
        const TColor expected[3][5] = {
            {w, w, w, w, w},
            {w, w, rgb(255, 0, 0), rgb(200, 0, 0), rgb(255, 0, 0)},
            {w, w, rgb(0, 0, 0), rgb(0, 0, 0), rgb(128, 0, 0)},
        };
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                QCOMPARE(surface.pixel(x, y), expected[y][x]);
    }
};

QTEST_APPLESS_MAIN(TestPhotoLayers)
#include "test_photolayers.moc"
