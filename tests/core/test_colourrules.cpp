/*
 * Checks the colour arithmetic of ColourRules through Qt Test: light and ink per channel, and the
 * percentages shown for slider positions. Each data function fills a table, and the test function
 * of the same name runs once for each row, fetching its columns by name. The tests share no state,
 * so they may run in any order. Expected values are written out as numbers or colour constants, so
 * a wrong formula cannot agree with itself.
 */
#include "core/ColourRules.h"

#include <QTest>

#include <set>

using namespace prismela;

class TestColourRules : public QObject {
    Q_OBJECT
private slots:
    // Each channel's light is its full amount alone, and its ink the white
    // that full ink of that channel leaves.
    void lightsAndInksOfEachChannel_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<TColor>("light");
        QTest::addColumn<TColor>("ink");
        QTest::newRow("red, cyan") << int(kChannelRed) << clRed << clAqua;
        QTest::newRow("green, magenta") << int(kChannelGreen) << clLime << clFuchsia;
        QTest::newRow("blue, yellow") << int(kChannelBlue) << clBlue << clYellow;
    }
    void lightsAndInksOfEachChannel()
    {
        QFETCH(int, channel);
        QFETCH(TColor, light);
        QFETCH(TColor, ink);
        const auto at = std::size_t(channel);
        QCOMPARE(kLights[at], light);
        QCOMPARE(kInks[at], ink);
        QCOMPARE(inChannel(channel, 255), light);
        // Starts as no ink at all, so just the tested channel is full: for red this asks for
        // lightFromInk(255, 0, 0), which must be clAqua.
        std::array<int, 3> fullInk{};
        fullInk[at] = 255;
        QCOMPARE(lightFromInk(fullInk[0], fullInk[1], fullInk[2]), ink);
    }

    // An amount lands in its channel's byte and nowhere else.
    void amountInItsChannel_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("amount");
        QTest::addColumn<TColor>("colour");
        // The hex values pin the byte order of TColor: red is the lowest byte (200 is 0xC8), green
        // the middle one and blue the highest of the three.
        QTest::newRow("red 200") << int(kChannelRed) << 200 << TColor(0x0000C8);
        QTest::newRow("green 100") << int(kChannelGreen) << 100 << TColor(0x006400);
        QTest::newRow("blue 1") << int(kChannelBlue) << 1 << TColor(0x010000);
        QTest::newRow("blue 255") << int(kChannelBlue) << 255 << TColor(0xFF0000);
        QTest::newRow("nothing") << int(kChannelGreen) << 0 << clBlack;
    }
    void amountInItsChannel()
    {
        QFETCH(int, channel);
        QFETCH(int, amount);
        QFETCH(TColor, colour);
        QCOMPARE(inChannel(channel, amount), colour);
        // Indexed by the channel number, so this order relies on kChannelRed, kChannelGreen and
        // kChannelBlue being 0, 1 and 2.
        const std::array<int (*)(TColor), 3> channelOf = {redOf, greenOf, blueOf};
        QCOMPARE(channelOf[std::size_t(channel)](colour), amount);
    }

    // Inks taken from white, and back: each channel's ink is 255 less its light.
    void inksAndLightsAreComplements_data()
    {
        QTest::addColumn<int>("cyan");
        QTest::addColumn<int>("magenta");
        QTest::addColumn<int>("yellow");
        QTest::addColumn<TColor>("light");
        // Three different amounts show up swapped channels: 255 - 10, 255 - 20 and 255 - 30 give
        // 245, 235 and 225.
        QTest::newRow("10, 20, 30") << 10 << 20 << 30 << rgb(245, 235, 225);
        QTest::newRow("no ink") << 0 << 0 << 0 << clWhite;
        QTest::newRow("full inks") << 255 << 255 << 255 << clBlack;
        QTest::newRow("the sliders' lowest") << 1 << 1 << 1 << rgb(254, 254, 254);
        QTest::newRow("the sliders' highest at 254") << 254 << 254 << 254 << rgb(1, 1, 1);
        QTest::newRow("full in one, none in the next") << 255 << 0 << 255 << clLime;
    }
    void inksAndLightsAreComplements()
    {
        QFETCH(int, cyan);
        QFETCH(int, magenta);
        QFETCH(int, yellow);
        QFETCH(TColor, light);
        QCOMPARE(lightFromInk(cyan, magenta, yellow), light);
        QCOMPARE(inkFromLight(redOf(light)), cyan);
        QCOMPARE(inkFromLight(greenOf(light)), magenta);
        QCOMPARE(inkFromLight(blueOf(light)), yellow);
    }

    // The two scales under the sliders: 100 x p / 255 everywhere, and from
    // 16 to 255 under the phosphor screen's red and blue sliders.
    void percentUnderTheSliders_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("phosphorPercent");
        // Both scales round to the nearest whole number instead of cutting off. Position 1 gives
        // 100 / 255 = 0.39, so 0, and on the phosphor scale 100 x (1 - 16) / 239 = -6.28, so -6.
        // Below 16 the phosphor figure is negative and is not clamped to 0.
        QTest::newRow("1, the lowest") << 1 << 0 << -6;
        // Here -1400 / 239 is -5.86, which rounds to -6; truncating would give -5.
        QTest::newRow("2") << 2 << 1 << -6;
        QTest::newRow("3") << 3 << 1 << -5;
        QTest::newRow("10") << 10 << 4 << -3;
        QTest::newRow("14") << 14 << 5 << -1;
        QTest::newRow("15") << 15 << 6 << 0;
        QTest::newRow("16, where a phosphor starts to glow") << 16 << 6 << 0;
        QTest::newRow("22") << 22 << 9 << 3;
        QTest::newRow("100") << 100 << 39 << 35;
        QTest::newRow("127") << 127 << 50 << 46;
        QTest::newRow("128") << 128 << 50 << 47;
        QTest::newRow("253") << 253 << 99 << 99;
        QTest::newRow("254, the highest on two pages") << 254 << 100 << 100;
        QTest::newRow("255") << 255 << 100 << 100;
    }
    void percentUnderTheSliders()
    {
        QFETCH(int, position);
        QFETCH(int, percent);
        QFETCH(int, phosphorPercent);
        QCOMPARE(percentOf(position), percent);
        QCOMPARE(phosphorPercentOf(position), phosphorPercent);
    }

    // A slider from 1 to 255 can show every whole percentage.
    void everyPercentIsReachable()
    {
        std::set<int> shown;
        for (int position = 1; position <= 255; ++position)
            shown.insert(percentOf(position));
        // One step of the slider adds about 0.39 percent. A set of 101 different whole numbers
        // whose lowest is 0 and highest is 100 can have no gap, so the three checks together prove
        // the claim.
        QCOMPARE(int(shown.size()), 101);
        QCOMPARE(*shown.begin(), 0);
        QCOMPARE(*shown.rbegin(), 100);
    }
};

QTEST_APPLESS_MAIN(TestColourRules)
#include "test_colourrules.moc"
