#include "platform/QtSurface.h"
#include "screens/PhosphorScreen.h"
#include "tests/screens/FocusChain.h"

#include <QTest>

#include <array>

using namespace prismela;

namespace {

constexpr int kRed = 0;
constexpr int kGreen = 1;
constexpr int kBlue = 2;

// The phosphor screen on its two pages, at the main window's size.
struct LuminoFixture {
    LuminoFixture()
    {
        panel->resize(480, 385);
        panel->Repaint();
    }

    TColor pixel(int x, int y) const { return panel->canvas().Pixel(x, y); }
    Picture surface() const { return pictureOf(panel->surfaceImage()); }
    QScrollBar* slider(int channel) const { return screen.sliders().slider(channel); }
    QString label(int channel) const { return screen.sliders().label(channel)->text(); }

    // The coloured runs along row y, left to right.
    std::vector<TColor> runsOfRow(int y) const
    {
        std::vector<TColor> runs;
        TColor previous = clBlack;
        for (int x = 0; x < panel->canvas().width(); ++x) {
            const TColor c = pixel(x, y);
            if (c != clBlack && c != previous)
                runs.push_back(c);
            previous = c;
        }
        return runs;
    }
    int runsOfColumn(int x, TColor colour, int fromY) const
    {
        int runs = 0;
        TColor previous = clBlack;
        for (int y = fromY; y < panel->canvas().height(); ++y) {
            const TColor c = pixel(x, y);
            runs += c == colour && previous != colour;
            previous = c;
        }
        return runs;
    }

    QWidget drawingPage;
    QWidget sidePage;
    QString text;
    PhosphorScreen screen{&drawingPage, &sidePage, text};
    TMyPanel* panel = screen.panel();
};

const std::array<TColor, 3> kFull = {0x0000FF, 0x00FF00, 0xFF0000};

}  // namespace

class TestLumino : public QObject {
    Q_OBJECT
private slots:
    void tabOrder()
    {
        LuminoFixture f;
        auto* memo = f.sidePage.findChild<QWidget*>("MemoE3");
        const QList<QWidget*> order = {memo, f.slider(kRed), f.slider(kGreen), f.slider(kBlue),
                                       f.screen.sliders().coupling()};
        QCOMPARE(tabSequence(order), order);
    }

    void dotLattice()
    {
        LuminoFixture f;
        // On its own row a dot's interior is one run of its colour, between
        // its outline and its neighbour's: counting runs counts dots.
        int total = 0;
        for (int y = 4; y <= 120; y += 4) {
            const std::vector<TColor> runs = f.runsOfRow(y);
            const bool firstKind = (y / 4) % 2 == 1;
            QCOMPARE(int(runs.size()), firstKind ? 79 : 78);
            // Red, green, blue from the left on the first kind; blue, red, green on the second.
            const int shift = firstKind ? 0 : 2;
            for (std::size_t i = 0; i < runs.size(); ++i)
                QCOMPARE(runs[i], kFull[(i + shift) % 3]);
            total += int(runs.size());
        }
        QCOMPARE(total, 2355);
        // The dots centred where the rows start and end, in their colours.
        QCOMPARE(f.pixel(6, 4), kFull[kRed]);
        QCOMPARE(f.pixel(474, 4), kFull[kRed]);
        QCOMPARE(f.pixel(9, 8), kFull[kBlue]);
        QCOMPARE(f.pixel(471, 8), kFull[kGreen]);
        // No dot centred at 477: its centre would not lie left of W - r.
        QCOMPARE(f.pixel(477, 8), clBlack);
    }

    void middleBand_data()
    {
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::newRow("full") << 255 << 255 << 255;
        QTest::newRow("mixed") << 128 << 1 << 200;
    }
    void middleBand()
    {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        LuminoFixture f;
        f.slider(kRed)->setValue(red);
        f.slider(kGreen)->setValue(green);
        f.slider(kBlue)->setValue(blue);
        f.panel->Repaint();
        const TColor sum = rgb(red, green, blue);
        // The band (0, 124, 480, 257) with its black outline, and the panel's
        // caption covered by it.
        for (int y = 125; y <= 255; ++y)
            for (int x = 1; x <= 478; ++x)
                if (f.pixel(x, y) != sum)
                    QFAIL(qPrintable(QStringLiteral("band pixel %1, %2").arg(x).arg(y)));
        for (int x : {0, 479})
            QCOMPARE(f.pixel(x, 200), clBlack);
        for (int y : {124, 256})
            QCOMPARE(f.pixel(240, y), clBlack);
    }

    void slotGrid()
    {
        LuminoFixture f;
        // At y = 267 both triples of every step show their interiors: 16
        // columns of red, green, blue, red, green, blue.
        const std::vector<TColor> runs = f.runsOfRow(267);
        QCOMPARE(int(runs.size()), 16 * 6);
        for (std::size_t i = 0; i < runs.size(); ++i)
            QCOMPARE(runs[i], kFull[i % 3]);
        // Every column has 16 steps from y = 261, the last cut off at 385.
        // The right-hand triple is half a slot lower, so that of the last
        // step starts at the bottom edge and is not seen.
        for (int column = 0; column < 16; ++column) {
            const int x = 30 * column;
            QCOMPARE(f.runsOfColumn(x + 2, kFull[kRed], 257), 16);
            QCOMPARE(f.runsOfColumn(x + 17, kFull[kRed], 257), 15);
            QCOMPARE(f.pixel(x + 2, 262), kFull[kRed]);
            QCOMPARE(f.pixel(x + 17, 265), clBlack);
            QCOMPARE(f.pixel(x + 17, 266), kFull[kRed]);
            QCOMPARE(f.pixel(x + 2, 384), kFull[kRed]);
        }
    }

    void labels_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("redAndBlue");
        QTest::addColumn<QString>("green");
        QTest::newRow("255") << 255 << "100%" << "100%";
        QTest::newRow("128") << 128 << "47%" << "50%";
        QTest::newRow("16") << 16 << "0%" << "6%";
        QTest::newRow("15: no minus zero") << 15 << "0%" << "6%";
        QTest::newRow("14") << 14 << "-1%" << "5%";
        QTest::newRow("1") << 1 << "-6%" << "0%";
    }
    void labels()
    {
        QFETCH(int, position);
        QFETCH(QString, redAndBlue);
        QFETCH(QString, green);
        LuminoFixture f;
        for (int channel = 0; channel < 3; ++channel)
            f.slider(channel)->setValue(position);
        QCOMPARE(f.label(kRed), redAndBlue);
        QCOMPARE(f.label(kGreen), green);
        QCOMPARE(f.label(kBlue), redAndBlue);
        QCOMPARE(f.screen.sliders().label(kBlue)->objectName(), QStringLiteral("LBlBE3"));
    }

    void sliderRedrawsItsColourAndTheBand_data()
    {
        QTest::addColumn<int>("channel");
        QTest::newRow("red") << kRed;
        QTest::newRow("green") << kGreen;
        QTest::newRow("blue") << kBlue;
    }
    void sliderRedrawsItsColourAndTheBand()
    {
        QFETCH(int, channel);
        LuminoFixture f;
        const Picture before = f.surface();
        f.slider(channel)->setValue(100);
        const Picture after = f.surface();
        const TColor oldColour = kFull[std::size_t(channel)];
        const TColor newColour = TColor(100) << (8 * channel);
        std::array<int, 3> p = {255, 255, 255};
        p[std::size_t(channel)] = 100;
        const TColor newSum = rgb(p[0], p[1], p[2]);
        int recoloured = 0;
        for (int y = 0; y < 385; ++y) {
            for (int x = 0; x < 480; ++x) {
                const TColor was = before.pixel(x, y);
                const TColor is = after.pixel(x, y);
                if (was == clWhite) {  // the band
                    QCOMPARE(is, newSum);
                } else if (was == oldColour) {
                    QCOMPARE(is, newColour);
                    ++recoloured;
                } else if (is != was) {
                    // Only the redrawn phosphors reach over their neighbours' edges.
                    QVERIFY(is == newColour || is == clBlack);
                }
            }
        }
        QVERIFY(recoloured > 10000);
        // The next full drawing puts the order of the phosphors back.
        LuminoFixture fresh;
        fresh.slider(channel)->setValue(100);
        fresh.panel->Repaint();
        f.panel->Repaint();
        QVERIFY(f.surface() == fresh.surface());
    }

    // Uncovering the window shows the phosphors in the order of the full
    // drawing again, not the partial redraw kept in the window's copy.
    void uncoveringRepaintsTheFullDrawing()
    {
        LuminoFixture f;
        f.drawingPage.resize(480, 385);
        f.panel->setGeometry(0, 0, 480, 385);
        f.drawingPage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.drawingPage));
        f.slider(kGreen)->setValue(100);
        LuminoFixture full;
        full.slider(kGreen)->setValue(100);
        full.panel->Repaint();
        QVERIFY(f.surface() != full.surface());

        QExposeEvent uncovered(QRegion(0, 0, 480, 385));
        QCoreApplication::sendEvent(f.drawingPage.windowHandle(), &uncovered);
        QTRY_VERIFY(f.surface() == full.surface());
    }

    void couplingMovesEveryColour()
    {
        LuminoFixture f;
        f.screen.sliders().coupling()->setChecked(true);
        f.slider(kGreen)->setValue(128);
        for (int channel = 0; channel < 3; ++channel)
            QCOMPARE(f.slider(channel)->value(), 128);
        QCOMPARE(f.label(kRed), QStringLiteral("47%"));
        QCOMPARE(f.label(kGreen), QStringLiteral("50%"));
        QCOMPARE(f.label(kBlue), QStringLiteral("47%"));
        // Nothing is left of the full-intensity phosphors.
        const Picture shown = f.surface();
        for (int y = 0; y < 385; ++y)
            for (int x = 0; x < 480; ++x) {
                const TColor c = shown.pixel(x, y);
                QVERIFY(c == clBlack || c == 0x000080 || c == 0x008000 || c == 0x800000 || c == 0x808080);
            }
    }
};

QTEST_MAIN(TestLumino)
#include "test_lumino.moc"
