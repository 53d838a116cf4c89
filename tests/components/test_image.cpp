#include "TImage.h"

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
        TImage image;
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
        TImage image;
        image.resize(8, 8);
        image.drawWhenNeeded([](Canvas& c) {
            c.brush.setColor(clYellow);
            c.FillRect(0, 0, 8, 8);
        });
        QCOMPARE(image.grab().toImage().pixelColor(4, 4), QColor(Qt::yellow));
    }
};

QTEST_MAIN(TestImage)
#include "test_image.moc"
