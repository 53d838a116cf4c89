// The arithmetic of the printed picture: its width, its height and the margin.
#include "output/PrintLayout.h"

#include <QTest>

using namespace prismela;

class TestPrintLayout : public QObject {
    Q_OBJECT
private slots:
    // The name column labels a row in the test log; the item index and the factor are what the
    // slot of the same name reads back.
    void sizeFactor_data()
    {
        QTest::addColumn<int>("itemIndex");
        QTest::addColumn<double>("factor");
        QTest::newRow("1/4 page") << 0 << 0.25;
        QTest::newRow("1/2 page") << 1 << 0.5;
        QTest::newRow("page entière") << 2 << 1.0;
        QTest::newRow("nothing chosen") << -1 << 1.0;
    }
    void sizeFactor()
    {
        QFETCH(int, itemIndex);
        QFETCH(double, factor);
        // The qualified name is needed: inside the class, plain sizeFactor would find this slot
        // and not the tested function.
        QCOMPARE(prismela::sizeFactor(itemIndex), factor);
    }

    void placeOnPage_data()
    {
        QTest::addColumn<int>("pageWidth");
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("printedWidth");
        QTest::addColumn<int>("printedHeight");
        // The expected figures follow one chain: the margin is a twentieth of the page width, the
        // printed width nine tenths of it times the factor, and the printed height that rounded
        // width times height / width. Here 4800 / 20 = 240, 4800 × 0.9 = 4320 and 4320 × 365 / 480
        // = 3285.
        QTest::newRow("full page, paint screen") << 4800 << 1.0 << 480 << 365 << 240 << 4320 << 3285;
        QTest::newRow("quarter page, 821.25") << 4800 << 0.25 << 480 << 365 << 240 << 1080 << 821;
        QTest::newRow("half page, picture screen") << 4800 << 0.5 << 480 << 368 << 240 << 2160 << 1656;
        // Halves go to the even neighbour, in the margin, the width and the height.
        QTest::newRow("margin 240.5, width 2164.5") << 4810 << 0.5 << 480 << 385 << 240 << 2164 << 1736;
        // The height starts from the rounded width: 2174 × 385 / 480 = 1743.7 gives 1744, while
        // the unrounded 2173.5 would end at 1743.
        QTest::newRow("margin 241.5, width 2173.5") << 4830 << 0.5 << 480 << 385 << 242 << 2174 << 1744;
        // 1080 × 2 / 480 = 4.5 goes down to 4; rounding halves upwards would give 5.
        QTest::newRow("height 4.5") << 4800 << 0.25 << 480 << 2 << 240 << 1080 << 4;
        QTest::newRow("height 13.5") << 4800 << 0.25 << 480 << 6 << 240 << 1080 << 14;
        // 30001 × 80000 overflows 32 bits: the product is taken wide.
        QTest::newRow("wide product") << 33334 << 1.0 << 480 << 80000 << 1667 << 30001 << 5000167;
        QTest::newRow("nothing captured") << 4800 << 1.0 << 480 << 0 << 240 << 4320 << 0;
    }
    void placeOnPage()
    {
        QFETCH(int, pageWidth);
        QFETCH(double, factor);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, margin);
        QFETCH(int, printedWidth);
        QFETCH(int, printedHeight);
        const PrintPlacement p = prismela::placeOnPage(pageWidth, factor, width, height);
        QCOMPARE(p.margin, margin);
        QCOMPARE(p.width, printedWidth);
        QCOMPARE(p.height, printedHeight);
    }
};

QTEST_APPLESS_MAIN(TestPrintLayout)
#include "test_printlayout.moc"
