#include "components/ImageControl.h"
#include "tests/PaintedRegion.h"

#include <QApplication>
#include <QTest>

using namespace prismela;

class TestImage : public QObject {
    Q_OBJECT
private slots:
    // Held drawings are done in their order, once, before the first read and
    // before any drawing made straight on the canvas.
    void heldDrawingsComeFirstAndInOrder()
    {
        ImageControl image;
        image.resize(6, 4);
        int done = 0;
        image.drawWhenNeeded([&](Canvas& c) {
            ++done;
            c.brush.setColor(clRed);
            c.FillRect(0, 0, 6, 4);
        });
        image.drawWhenNeeded([&](Canvas& c) {
            ++done;
            c.brush.setColor(clBlue);
            c.FillRect(0, 0, 3, 4);
        });
        QCOMPARE(done, 0);
        image.canvas().SetPixel(5, 3, clLime);
        QCOMPARE(done, 2);
        QCOMPARE(image.picture().pixel(1, 1), clBlue);
        QCOMPARE(image.picture().pixel(4, 1), clRed);
        QCOMPARE(image.picture().pixel(5, 3), clLime);
        QCOMPARE(done, 2);
    }

    // A drawing held back while the control is hidden is done when it is shown.
    void heldDrawingIsShown()
    {
        ImageControl image;
        image.resize(8, 8);
        image.drawWhenNeeded([](Canvas& c) {
            c.brush.setColor(clYellow);
            c.FillRect(0, 0, 8, 8);
        });
        QCOMPARE(image.grab().toImage().pixelColor(4, 4), QColor(Qt::yellow));
    }

    // A flush paints again only the box of what was drawn: the same box at
    // the picture's size, the box it covers, rounded outwards, stretched.
    void flushPaintsTheDrawnBox_data()
    {
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<QSize>("size");  // the control's, after its 10 x 10 picture was made
        QTest::addColumn<QRect>("drawn");
        QTest::addColumn<QRect>("painted");
        QTest::newRow("as it is") << false << QSize(10, 10) << QRect(3, 4, 2, 1) << QRect(3, 4, 2, 1);
        QTest::newRow("as it is, control larger") << false << QSize(25, 20) << QRect(3, 4, 2, 1) << QRect(3, 4, 2, 1);
        QTest::newRow("stretched 2.5 x 2") << true << QSize(25, 20) << QRect(3, 4, 2, 1) << QRect(7, 8, 6, 2);
        QTest::newRow("stretched, last pixel") << true << QSize(25, 20) << QRect(9, 9, 1, 1) << QRect(22, 18, 3, 2);
    }

    void flushPaintsTheDrawnBox()
    {
        QFETCH(bool, stretch);
        QFETCH(QSize, size);
        QFETCH(QRect, drawn);
        QFETCH(QRect, painted);
        QWidget window;
        window.resize(40, 40);
        auto* image = new ImageControl(&window);
        image->resize(10, 10);
        image->picture();
        image->resize(size);
        image->SetStretch(stretch);
        PaintedRegion region;
        image->installEventFilter(&region);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(region.painted, QRegion(image->rect()));
        region.painted = {};
        image->canvas().brush.setColor(clRed);
        image->canvas().FillRect(drawn.left(), drawn.top(), drawn.right() + 1, drawn.bottom() + 1);
        image->flush();
        QTRY_VERIFY(!region.painted.isEmpty());
        QCOMPARE(region.painted, QRegion(painted));
    }

    // Each picture pixel is a sharp block of the stretched control; beside a
    // picture smaller than the control, the control's background shows.
    void pictureFillsTheControl_data()
    {
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("colour");
        const QColor background = QWidget().palette().window().color();
        QTest::newRow("as it is, on the pixel") << false << QPoint(1, 0) << QColor(Qt::red);
        QTest::newRow("as it is, beside it") << false << QPoint(2, 0) << QColor(Qt::white);
        QTest::newRow("as it is, beyond the picture") << false << QPoint(5, 2) << background;
        QTest::newRow("stretched, block's first pixel") << true << QPoint(3, 0) << QColor(Qt::red);
        QTest::newRow("stretched, block's last pixel") << true << QPoint(5, 2) << QColor(Qt::red);
        QTest::newRow("stretched, next block") << true << QPoint(6, 0) << QColor(Qt::white);
    }

    void pictureFillsTheControl()
    {
        QFETCH(bool, stretch);
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        ImageControl image;
        image.resize(3, 1);
        image.canvas().SetPixel(1, 0, clRed);
        image.resize(9, 3);
        image.SetStretch(stretch);
        QCOMPARE(image.grab().toImage().pixelColor(at), colour);
    }
};

QTEST_MAIN(TestImage)
#include "test_image.moc"
