/*
 * Checks the arithmetic behind a chart of 300 colours: the gamma that a position gives, one level
 * corrected by a gamma, and the table built for a gamma. Qt Test runs a test slot once for each
 * row of the slot with the same name plus _data, so a new case is a new row. The later tests reach
 * their gamma through gammaOfPosition, so an error there shows in them too.
 */
#include "core/ColourChart.h"

#include <QTest>

using namespace prismela;

class TestColourChart : public QObject {
    Q_OBJECT
private slots:
    void gammaInHundredths_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("gamma");
        QTest::newRow("lowest") << 1 << 0.01;
        QTest::newRow("plain") << 100 << 1.0;
        QTest::newRow("start") << 200 << 2.0;
        QTest::newRow("highest") << 300 << 3.0;
    }
    void gammaInHundredths()
    {
        QFETCH(int, position);
        QFETCH(double, gamma);
        // QCOMPARE allows doubles a small relative difference, so a gamma that is off only in its
        // last bits still passes.
        QCOMPARE(gammaOfPosition(position), gamma);
    }

    // Levels before correction are 255 - 28 n; the ends stay where they are.
    void gammaReshapesALevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("corrected");
        QTest::newRow("1.00 keeps the level") << 227 << 100 << 227;
        QTest::newRow("1.00 keeps the last level") << 3 << 100 << 3;
        // The expected values follow 255 * (level / 255) ^ (1 / gamma), rounded to nearest. Here
        // 227 / 255 is 0.890, its square root 0.943, and 255 times that 240.6, hence 241.
        QTest::newRow("2.00 lightens") << 227 << 200 << 241;
        QTest::newRow("2.00, the last level") << 3 << 200 << 28;
        QTest::newRow("3.00 lightens more") << 143 << 300 << 210;
        QTest::newRow("3.00, the last level") << 3 << 300 << 58;
        QTest::newRow("0.50 darkens") << 143 << 50 << 80;
        // The exponent is 1 / 0.01 = 100, and 0.890 to that power is about 0.00001, which rounds
        // to 0.
        QTest::newRow("0.01 leaves nothing but the full level") << 227 << 1 << 0;
        for (const int position : {1, 37, 100, 200, 300}) {
            QTest::addRow("0 at %d", position) << 0 << position << 0;
            QTest::addRow("255 at %d", position) << 255 << position << 255;
        }
    }
    void gammaReshapesALevel()
    {
        QFETCH(int, level);
        QFETCH(int, position);
        QFETCH(int, corrected);
        QCOMPARE(CorrigeGamma(level, gammaOfPosition(position)), corrected);
    }

    // Entry k = 100 (family - 1) + 10 i + j + 1, at the start gamma: the
    // full primary of each family, and which channel each index steps.
    void entriesOfTheFamilies_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<TColor>("colour");
        QTest::newRow("1, white") << 1 << clWhite;
        QTest::newRow("2, family 1 inner steps green") << 2 << rgb(255, 241, 255);
        // k = 11 gives i = 1 and j = 0. One step down is level 227, which gamma 2.00 turns into
        // 241.
        QTest::newRow("11, family 1 outer steps red") << 11 << rgb(241, 255, 255);
        // Here i = j = 9, so both stepped channels are at the last level, 3, corrected to 28.
        QTest::newRow("100, blue") << 100 << rgb(28, 28, 255);
        QTest::newRow("101, white") << 101 << clWhite;
        QTest::newRow("102, family 2 inner steps green") << 102 << rgb(255, 241, 255);
        QTest::newRow("111, family 2 outer steps blue") << 111 << rgb(255, 255, 241);
        QTest::newRow("200, red") << 200 << rgb(255, 28, 28);
        QTest::newRow("201, white") << 201 << clWhite;
        QTest::newRow("202, family 3 inner steps red") << 202 << rgb(241, 255, 255);
        QTest::newRow("211, family 3 outer steps blue") << 211 << rgb(255, 255, 241);
        QTest::newRow("300, green") << 300 << rgb(28, 255, 28);
    }
    void entriesOfTheFamilies()
    {
        QFETCH(int, k);
        QFETCH(TColor, colour);
        // k counts from 1 and the table from 0, so entry 300 is at index 299.
        QCOMPARE(chartTable(gammaOfPosition(200))[std::size_t(k - 1)], colour);
    }

    // A click on black means the background: no entry at any gamma is black,
    // since each keeps one channel full.
    void everyEntryHasAFullChannel()
    {
        // Position 1 is the hardest case: it crushes the stepped levels to 0, so entry 100 becomes
        // pure blue and only its full channel keeps it from black.
        for (int position = 1; position <= 300; ++position)
            for (const TColor c : chartTable(gammaOfPosition(position)))
                if (redOf(c) != 255 && greenOf(c) != 255 && blueOf(c) != 255)
                    QFAIL(qPrintable(QStringLiteral("position %1: %2").arg(position).arg(c, 6, 16, QLatin1Char('0'))));
    }
};

// The .moc include below has to follow the class, since the generated code needs the full class
// definition and no header provides it.
QTEST_APPLESS_MAIN(TestColourChart)
#include "test_colourchart.moc"
