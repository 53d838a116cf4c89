#include "Canvas.h"

#include <QTest>

using namespace prismela;

class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    void ellipseTouchesItsBoxOnly()
    {
        Picture p(480, 385, clBlack);
        Canvas c(p);
        c.brush.setColor(clRed);
        c.pen.mode = PenMode::Xor;
        c.Ellipse(5, 5, 215, 215);
        int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                if (p.pixel(x, y) != clBlack) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        // The outline of a black XOR pen leaves its pixels black, so the
        // coloured interior stops one pixel short of the box.
        QCOMPARE(minX, 6);
        QCOMPARE(maxX, 213);
        QCOMPARE(minY, 6);
        QCOMPARE(maxY, 213);
    }
};

QTEST_APPLESS_MAIN(TestCanvas)
#include "test_canvas.moc"
