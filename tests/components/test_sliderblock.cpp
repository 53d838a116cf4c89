#include "components/SliderBlock.h"
#include "components/ValueDisplayChoice.h"

#include <QTest>

using namespace prismela;

namespace {

// The block of page "Ecran2", with the usual scale.
SliderSet pageE2()
{
    SliderSet set;
    set.suffix = QStringLiteral("E2");
    set.couplingName = QStringLiteral("CBRVBE2");
    return set;
}

struct Block {
    QWidget page;
    SliderBlock sliders{&page, pageE2()};
};

}  // namespace

class TestSliderBlock : public QObject {
    Q_OBJECT
private slots:
    // From the phosphors' lowest, -6%, to 100%, and beyond what any slider gives.
    void showPercentWritesTheNumber_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("text");
        QTest::newRow("lowest") << -6 << QStringLiteral("-6%");
        QTest::newRow("zero") << 0 << QStringLiteral("0%");
        QTest::newRow("middle") << 47 << QStringLiteral("47%");
        QTest::newRow("full") << 100 << QStringLiteral("100%");
        QTest::newRow("below") << -7 << QStringLiteral("-7%");
        QTest::newRow("above") << 101 << QStringLiteral("101%");
    }

    void showPercentWritesTheNumber()
    {
        QFETCH(int, percent);
        QFETCH(QString, text);
        Block b;
        b.sliders.showPercent(1, percent);
        QCOMPARE(b.sliders.label(1)->text(), text);
    }

    // The sender's label by 100 x p / 255, the others left alone.
    void writeLabelFollowsTheSender_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::newRow("first") << 1 << QStringLiteral("0%");
        // 100 x 128 / 255 is 50.2, written without its fraction.
        QTest::newRow("half") << 128 << QStringLiteral("50%");
        QTest::newRow("last") << 255 << QStringLiteral("100%");
    }

    void writeLabelFollowsTheSender()
    {
        QFETCH(int, position);
        QFETCH(QString, text);
        Block b;
        // The test does the wiring itself: setValue makes the block call onChange with the slider
        // that moved.
        b.sliders.onChange = [&b](QScrollBar* sender) { b.sliders.writeLabel(sender); };
        b.sliders.slider(2)->setValue(position);
        QCOMPARE(b.sliders.label(2)->text(), text);
        // Still the text it started with, as only slider 2 moved.
        QCOMPARE(b.sliders.label(0)->text(), QStringLiteral("100%"));
    }

    // A move writes a ready-made text, shared rather than built anew.
    void labelsShareTheirTexts()
    {
        Block b;
        b.sliders.setPositions(128, 128, 1);
        QCOMPARE(b.sliders.label(0)->text(), QStringLiteral("50%"));
        QCOMPARE(b.sliders.label(2)->text(), QStringLiteral("0%"));
        // Equal texts are not enough: both labels must hold the same string data.
        QVERIFY(b.sliders.label(0)->text().isSharedWith(b.sliders.label(1)->text()));
    }

    // Ctrl+D round the three displays: each label shows its position, then
    // the percentage that its page's rule gave it (a phosphor's -6%), shared
    // texts in every display.
    void displaysGoRoundAndBack()
    {
        Block b;
        b.sliders.setPositions(200, 10, 1);
        b.sliders.showPercent(2, -6);
        auto& choice = ValueDisplayChoice::instance();
        const auto texts = [&b] {
            return QStringList{b.sliders.label(0)->text(), b.sliders.label(1)->text(), b.sliders.label(2)->text()};
        };
        QCOMPARE(texts(), (QStringList{"78%", "4%", "-6%"}));
        choice.cycle();
        QCOMPARE(texts(), (QStringList{"200", "10", "1"}));
        b.sliders.setPositions(200, 200, 1);
        QVERIFY(b.sliders.label(0)->text().isSharedWith(b.sliders.label(1)->text()));
        choice.cycle();
        QCOMPARE(texts(), (QStringList{"C8", "C8", "01"}));
        choice.cycle();
        QCOMPARE(texts(), (QStringList{"78%", "78%", "0%"}));
        QCOMPARE(choice.current(), ValueDisplay::Percent);
    }

    // Ctrl+R: the start positions, the coupling undone, the labels rewritten.
    void startAgain()
    {
        Block b;
        b.sliders.coupling()->setChecked(true);
        b.sliders.setPositions(3, 40, 90);
        b.sliders.startAgain();
        for (int ch = 0; ch < 3; ++ch) {
            QCOMPARE(b.sliders.position(ch), 255);
            QCOMPARE(b.sliders.label(ch)->text(), QStringLiteral("100%"));
        }
        QVERIFY(!b.sliders.coupling()->isChecked());
    }
};

QTEST_MAIN(TestSliderBlock)
#include "test_sliderblock.moc"
