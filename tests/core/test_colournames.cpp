/*
 * Checks how a colour is put into words and numbers: the French name given to a colour, the
 * CIEDE2000 distance between two Lab colours, and the text of channel amounts as percent, byte or
 * hex. The name tests go from colour to word, first with chosen colours and borders, then with the
 * table's own entries. The display tests go from a single amount to a whole pixel line, then to
 * the parsing and cycling of the display modes. The tests share no state, so they can run in any
 * order.
 */
#include "core/ColourNames.h"
#include "core/ValueDisplay.h"

#include <QTest>

using namespace prismela;
using namespace Qt::StringLiterals;

class TestColourNames : public QObject {
    Q_OBJECT
private slots:
    // The names a pupil meets first, and where the table's words meet.
    void nearestName_data()
    {
        QTest::addColumn<TColor>("colour");
        QTest::addColumn<QString>("name");
        // The primaries of light, and their mixes two by two.
        QTest::newRow("red") << rgb(255, 0, 0) << u"rouge"_s;
        QTest::newRow("green") << rgb(0, 255, 0) << u"vert"_s;
        QTest::newRow("blue") << rgb(0, 0, 255) << u"bleu"_s;
        QTest::newRow("red and green") << rgb(255, 255, 0) << u"jaune"_s;
        QTest::newRow("red and blue") << rgb(255, 0, 255) << u"magenta"_s;
        QTest::newRow("green and blue") << rgb(0, 255, 255) << u"cyan"_s;
        QTest::newRow("all three") << rgb(255, 255, 255) << u"blanc"_s;
        QTest::newRow("none") << rgb(0, 0, 0) << u"noir"_s;
        QTest::newRow("red and half green") << rgb(255, 128, 0) << u"orange"_s;
        // The greys, and the dim lights of sliders near their tops.
        QTest::newRow("grey 64") << rgb(64, 64, 64) << u"gris foncé"_s;
        QTest::newRow("grey 128") << rgb(128, 128, 128) << u"gris"_s;
        QTest::newRow("grey 192") << rgb(192, 192, 192) << u"gris clair"_s;
        QTest::newRow("position 1 everywhere") << rgb(1, 1, 1) << u"noir"_s;
        // The expected word is the one the lookup gives, not the row's label: the olive pot's
        // colour is called kaki.
        QTest::newRow("olive pot") << rgb(128, 128, 0) << u"kaki"_s;
        QTest::newRow("sky") << rgb(135, 206, 235) << u"bleu ciel"_s;
        QTest::newRow("brown") << rgb(139, 69, 19) << u"marron"_s;
        QTest::newRow("wine") << rgb(128, 0, 32) << u"bordeaux"_s;
        // The borders: a step either side of where one word gives way to another.
        QTest::newRow("black, last") << rgb(36, 36, 36) << u"noir"_s;
        // Rows 36 and 37, like 221 and 222 below, pin a border to a single level. Adding, moving
        // or renaming a table entry can shift these borders, and the rows then have to be worked
        // out again.
        QTest::newRow("dark grey, first") << rgb(37, 37, 37) << u"gris foncé"_s;
        QTest::newRow("light grey, last") << rgb(221, 221, 221) << u"gris clair"_s;
        QTest::newRow("white, first") << rgb(222, 222, 222) << u"blanc"_s;
        QTest::newRow("red, dimmest") << rgb(182, 0, 0) << u"rouge"_s;
        QTest::newRow("red, too dim") << rgb(181, 0, 0) << u"bordeaux"_s;
    }
    void nearestName()
    {
        QFETCH(TColor, colour);
        QFETCH(QString, name);
        // The names are decoded as UTF-8 because some have accents: read as Latin-1, the two bytes
        // of the é in "gris foncé" would become two characters.
        QCOMPARE(QString::fromUtf8(colourNameOf(colour)), name);
    }

    // Each entry names itself: no two entries sit so close that one hides another.
    void everyEntryNamesItself()
    {
        // Only the words are compared, so two entries may share a name. Two different words on one
        // colour cannot both pass, since the lookup gives one answer per colour.
        for (const NamedColour& entry : colourNameTable())
            QCOMPARE(colourNameOf(entry.colour), entry.name);
    }

    // Sharma, Wu and Dalal's test pairs: the hue rotation term and the
    // mean hue across 0 degrees are where a slip shows.
    void deltaE2000OfPublishedPairs_data()
    {
        QTest::addColumn<double>("l1");
        QTest::addColumn<double>("a1");
        QTest::addColumn<double>("b1");
        QTest::addColumn<double>("l2");
        QTest::addColumn<double>("a2");
        QTest::addColumn<double>("b2");
        QTest::addColumn<double>("distance");
        // Both colours are deep blues with hues near 270 degrees, where the rotation term is
        // strong.
        QTest::newRow("pair 1") << 50.0 << 2.6772 << -79.7751 << 50.0 << 0.0 << -82.7485 << 2.0425;
        // The first colour is neutral, with zero chroma and so no hue of its own. The formula
        // needs a special case for the hue difference and the mean hue here.
        QTest::newRow("pair 7") << 50.0 << 0.0 << 0.0 << 50.0 << -1.0 << 2.0 << 2.3669;
        // Before the formula adjusts a, the hues are 0 and about 324 degrees. Their mean has to be
        // taken through 360, giving about 342, where a plain average would give 162, on the
        // opposite side.
        QTest::newRow("pair 17") << 50.0 << 2.5 << 0.0 << 73.0 << 25.0 << -18.0 << 27.1492;
        QTest::newRow("pair 25") << 60.2574 << -34.0099 << 36.2677 << 60.4626 << -34.1751 << 39.4387 << 1.2644;
        QTest::newRow("pair 31") << 90.8027 << -2.0831 << 1.4410 << 91.1528 << -1.6435 << 0.0447 << 1.4441;
    }
    void deltaE2000OfPublishedPairs()
    {
        QFETCH(double, l1);
        QFETCH(double, a1);
        QFETCH(double, b1);
        QFETCH(double, l2);
        QFETCH(double, a2);
        QFETCH(double, b2);
        QFETCH(double, distance);
        // The published distances have four decimals, so the tolerance is half a unit of the last
        // one: 2.0425 accepts 2.04245 to 2.04255.
        QVERIFY(std::abs(deltaE2000({l1, a1, b1}, {l2, a2, b2}) - distance) < 5e-5);
        // The distance is symmetric. Swapping the colours reverses the sign of the hue difference,
        // which exposes a mistake in how it wraps.
        QVERIFY(std::abs(deltaE2000({l2, a2, b2}, {l1, a1, b1}) - distance) < 5e-5);
    }

    void amounts_data()
    {
        QTest::addColumn<int>("display");
        QTest::addColumn<int>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("percent, full") << int(ValueDisplay::Percent) << 255 << u"100%"_s;
        // 128 / 255 is 50.2%, shown as a whole number. The display mode travels through the table
        // as an int and is cast back in amounts().
        QTest::newRow("percent, half") << int(ValueDisplay::Percent) << 128 << u"50%"_s;
        QTest::newRow("byte, none") << int(ValueDisplay::Byte) << 0 << u"0"_s;
        QTest::newRow("byte, full") << int(ValueDisplay::Byte) << 255 << u"255"_s;
        // Hex is padded to two capital digits, while byte amounts are not padded: 0 stays "0".
        QTest::newRow("hex, small") << int(ValueDisplay::Hex) << 10 << u"0A"_s;
        QTest::newRow("hex, full") << int(ValueDisplay::Hex) << 255 << u"FF"_s;
    }
    void amounts()
    {
        QFETCH(int, display);
        QFETCH(int, amount);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(amountText(ValueDisplay(display), amount)), text);
    }

    void pixelValues()
    {
        const TColor orange = rgb(255, 128, 0);
        QCOMPARE(pixelValuesText(ValueDisplay::Byte, orange, false), std::string("R 255 V 128 B 0"));
        // The last argument adds the complements, each 255 minus its channel: C is 255 - 255 = 00,
        // M is 255 - 128 = 127 = 7F, and J is 255 - 0 = FF.
        QCOMPARE(pixelValuesText(ValueDisplay::Hex, orange, true), std::string("R FF V 80 B 00 C 00 M 7F J FF"));
        QCOMPARE(pixelValuesText(ValueDisplay::Percent, orange, false), std::string("R 100% V 50% B 0%"));
    }

    // The words of the command line and of the settings, and the cycle of Ctrl+D.
    void displayWords()
    {
        QCOMPARE(parseValueDisplay("percent"), ValueDisplay::Percent);
        QCOMPARE(parseValueDisplay("byte"), ValueDisplay::Byte);
        QCOMPARE(parseValueDisplay("hex"), ValueDisplay::Hex);
        // Matching is case-sensitive, and an unknown or empty word gives nullopt, not a default
        // mode, so the choice of a fallback is left to the caller.
        QCOMPARE(parseValueDisplay("HEX"), std::nullopt);
        QCOMPARE(parseValueDisplay(""), std::nullopt);
        // The three steps form a closed cycle, so a new mode has to be linked in here and given
        // its own word above.
        QCOMPARE(nextValueDisplay(ValueDisplay::Percent), ValueDisplay::Byte);
        QCOMPARE(nextValueDisplay(ValueDisplay::Byte), ValueDisplay::Hex);
        QCOMPARE(nextValueDisplay(ValueDisplay::Hex), ValueDisplay::Percent);
    }
};

// This main creates no application object, so the tests must not rely on one, for instance through
// an event loop or widgets.
QTEST_APPLESS_MAIN(TestColourNames)
#include "test_colournames.moc"
