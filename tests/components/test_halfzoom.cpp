// A surface on a screen zoomed by a half step (1.5 unless PRISMELA_TEST_ZOOM
// says otherwise): the picture is its nearest-neighbour enlargement in
// blocks of whole device pixels, and the mouse reads the block under it.
#include "components/ImageControl.h"
#include "core/BlockScale.h"

#include <QApplication>
#include <QTest>

#include <cmath>

using namespace prismela;

namespace {

double zoom()
{
    return qEnvironmentVariableIsSet("PRISMELA_TEST_ZOOM") ? qgetenv("PRISMELA_TEST_ZOOM").toDouble() : 1.5;
}

BlockScale blocks()
{
    return BlockScale(int(std::lround(2 * zoom())));
}

// Every pixel its own colour.
void drawPattern(ImageControl& image)
{
    Picture& picture = image.picture();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.view().row(y)[x] = 0xFF000000u | std::uint32_t(x * 23 << 16 | y * 29 << 8 | (x + y) * 7);
}

}  // namespace

class TestHalfZoom : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), zoom()); }

    void shownInBlocks()
    {
        ImageControl image;
        image.resize(11, 9);
        drawPattern(image);
        const QImage shown = image.grab().toImage();
        const SurfaceView picture = image.picture().view();
        const BlockScale b = blocks();
        // The half device pixel at the end is shown whole, in the last pixel's colour.
        QCOMPARE(shown.width(), int(std::ceil(11 * zoom())));
        QCOMPARE(shown.height(), int(std::ceil(9 * zoom())));
        for (int dy = 0; dy < shown.height(); ++dy)
            for (int dx = 0; dx < shown.width(); ++dx) {
                const std::uint32_t word = picture.row(std::min(b.pixelAt(dy), 8))[std::min(b.pixelAt(dx), 10)];
                QCOMPARE(shown.pixel(dx, dy), QRgb(word | 0xFF000000u));
            }
    }

    // Each device pixel of the first blocks, as the X server tells it (its
    // position divided by the zoom), and a hair inside its far edge.
    void mouseReadsTheBlockUnderIt_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<double>("within");  // how far into the device pixel, 0 to 1
        for (int device = 0; device < 9; ++device) {
            QTest::addRow("device pixel %d", device) << device << 0.0;
            QTest::addRow("device pixel %d, far edge", device) << device << 0.99;
        }
    }

    void mouseReadsTheBlockUnderIt()
    {
        QFETCH(int, device);
        QFETCH(double, within);
        ImageControl image;
        image.resize(11, 9);
        MouseEvent got;
        connect(&image, &ImageControl::mouseDown, this, [&](const MouseEvent& m) { got = m; });
        const double at = (device + within) / zoom();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at, at), QPointF(at, at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&image, &press);
        const int expected = blocks().pixelAt(device);
        QCOMPARE(got.x, expected);
        QCOMPARE(got.y, expected);
    }
};

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", QByteArray::number(zoom()));
    QApplication app(argc, argv);
    TestHalfZoom test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_halfzoom.moc"
