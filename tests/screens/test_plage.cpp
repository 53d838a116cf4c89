// The two beach screens, checked on their panels' pixels: the colours that
// the sliders give each area, what a move leaves alone, the coupling, and a
// live drawing that always matches a full repaint.
#include "platform/Messages.h"
#include "screens/AdditiveBeachScreen.h"
#include "screens/SubtractiveBeachScreen.h"
#include "tests/FakeServices.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <random>
#include <vector>

using namespace prismela;

namespace {

// A point of an area and the sliders its colour follows (bit 0 red or cyan,
// 1 green or magenta, 2 blue or yellow), from the screens' region tables.
struct Sample {
    // Panel coordinates in pixels, read back through canvas().Pixel, so a sample has to lie inside
    // the fill of its area and clear of the outlines.
    Point at;
    unsigned follows;
};

// Masks add up the bits above: 3 follows red and green, 5 red and blue, 6 green and blue, 7 the
// three together. Points sharing a mask lie in separate spots, so that an area left out of a
// refill shows up by its own coordinates.
const std::vector<Sample> kAddSamples = {
    {{145, 210}, 1}, {{200, 225}, 1}, {{70, 235}, 1},  {{20, 270}, 1},  {{60, 310}, 1},  {{175, 300}, 1},
    {{180, 343}, 1}, {{260, 270}, 1}, {{415, 300}, 1}, {{440, 225}, 3}, {{300, 310}, 3}, {{310, 235}, 5},
    {{420, 343}, 5}, {{385, 210}, 7}, {{290, 290}, 6}, {{260, 200}, 6}, {{45, 70}, 2},   {{175, 135}, 2},
    {{50, 105}, 2},  {{280, 250}, 2}, {{412, 316}, 2}, {{260, 30}, 4},  {{315, 350}, 4},
};

// Same masks for the inks. The single point with mask 7 is the pole, which expected() treats apart
// from the rest.
const std::vector<Sample> kSouSamples = {
    {{20, 210}, 1},  {{175, 315}, 1}, {{260, 210}, 1}, {{286, 286}, 1}, {{290, 340}, 3}, {{70, 50}, 2},
    {{20, 90}, 2},   {{67, 95}, 2},   {{25, 150}, 2},  {{175, 110}, 2}, {{305, 230}, 2}, {{430, 340}, 2},
    {{195, 160}, 2}, {{259, 265}, 6}, {{413, 289}, 6}, {{415, 315}, 5}, {{286, 252}, 5}, {{310, 282}, 7},
    {{260, 90}, 4},  {{285, 70}, 4},  {{310, 100}, 4}, {{310, 125}, 4}, {{437, 42}, 4},  {{413, 111}, 4},
    {{413, 134}, 4}, {{305, 305}, 4}, {{438, 223}, 4},
};

// Either screen, built on plain pages and sized as the main window sizes it.
class BeachUnderTest {
public:
    // Builds one of the two screens behind the common base, then borrows its panel and slider
    // block. The panel gets its size before the full Repaint, so a test starts from a complete
    // picture with the sliders where the screen put them.
    explicit BeachUnderTest(bool subtractive) : m_subtractive(subtractive)
    {
        if (subtractive)
            m_screen = std::make_unique<SubtractiveBeachScreen>(&m_drawing, &m_side, context(), m_text);
        else
            m_screen = std::make_unique<AdditiveBeachScreen>(&m_drawing, &m_side, context(), m_text);
        m_panel = m_screen->panel();
        m_sliders = &m_screen->sliders();
        // The height matters to the tests as well: namedColours reads row 384, the last one of a
        // panel 385 high.
        m_panel->resize(480, 385);
        m_panel->Repaint();
    }

    TMyPanel& panel() { return *m_panel; }
    const SliderBlock& sliders() { return *m_sliders; }
    QWidget& side() { return m_side; }
    // A deep copy, so that a picture taken before a move keeps its pixels while the panel goes on
    // drawing.
    QImage surface() const { return m_panel->surfaceImage().copy(); }
    TColor pixel(Point p) const { return m_panel->canvas().Pixel(p.x, p.y); }

    // What an area following these sliders shows at the present positions.
    TColor expected(const Sample& sample) const
    {
        // Red sits in the low byte, green in the next, blue above. Light sliders at 128, 255 and
        // 255 with mask 3 give 0x00FF80, that is rgb(128, 255, 0).
        TColor amounts = 0;
        for (int ch = 0; ch < 3; ++ch)
            if (sample.follows & (1u << ch))
                amounts += TColor(m_sliders->position(ch)) << (8 * ch);
        // Inks are taken away from white. Cyan at 127 and magenta at 254 with mask 3 give 0xFFFFFF
        // - 0x00FE7F = 0xFF0180, that is rgb(128, 1, 255). No byte borrows from its neighbour,
        // since a position stops at 254. The pole at 254 gives 0x1000000 - 0xFEFEFE = 0x010102, or
        // rgb(2, 1, 1); its extra one fits in the red byte because a position is at least 1.
        if (!m_subtractive)
            return amounts;
        // The pole, under all three inks, starts one above white.
        return (sample.follows == 7 ? 0x1000000u : clWhite) - amounts;
    }
    const std::vector<Sample>& samples() const { return m_subtractive ? kSouSamples : kAddSamples; }

    test::FakeServices& fakes() { return m_fakes; }
    BeachScreen& screen() { return *m_screen; }

private:
    // The first two members stay empty; the fake services are what the screen gets to work with.
    ScreenContext context() { return {{}, {}, m_fakes.services()}; }

    bool m_subtractive;
    // Declared ahead of the pages and the screen, so it is built before them and destroyed after
    // them. Moving it below m_screen would leave the screen with services already gone.
    test::FakeServices m_fakes;
    QWidget m_drawing;
    QWidget m_side;
    QString m_text;
    // Destroyed before the two pages and the text it was built on, because members go in reverse
    // order of declaration.
    std::unique_ptr<BeachScreen> m_screen;
    // Borrowed from m_screen, like the slider block below; neither is deleted here.
    TMyPanel* m_panel = nullptr;
    const SliderBlock* m_sliders = nullptr;
};

// Channel 0 to 2, in the bit order of Sample::follows, and the slider position to set there.
struct Move {
    int channel;
    int position;
};
using Moves = std::vector<Move>;

// The values index the array in paneOf, so their order must match the order of its rectangles.
enum Pane { TopLeft, TopRight, BottomLeft, BottomRight };

// A pane with its black outline; the light picture's top panes are two rows taller.
QRect paneOf(bool subtractive, int pane)
{
    // With the light picture the top panes cover rows 3 to 182 and the bottom ones start at 186;
    // with the inks they cover rows 3 to 180 and the bottom ones start at 184. Either way three
    // rows lie between them, as three columns do between left and right.
    const int topHeight = subtractive ? 178 : 180;
    const int bottom = subtractive ? 184 : 186;
    const QRect panes[] = {{2, 3, 236, topHeight}, {241, 3, 236, topHeight}, {2, bottom, 236, 178}, {241, bottom, 236, 178}};
    return panes[pane];
}

}  // namespace

// Lets these types travel as test data columns through addColumn and QFETCH. The macro has to
// stand at global scope, hence its place after the namespace closes.
Q_DECLARE_METATYPE(Point)
Q_DECLARE_METATYPE(Move)
Q_DECLARE_METATYPE(Moves)

class TestPlage : public QObject {
    Q_OBJECT
private slots:
    // The moves are applied in order, and lastLabel is what the slider moved last must read. A row
    // with no moves checks the starting positions and the label of slider 0.
    void coloursFollowSliders_data()
    {
        QTest::addColumn<bool>("subtractive");
        QTest::addColumn<Moves>("moves");
        QTest::addColumn<QString>("lastLabel");
        QTest::newRow("light at 255") << false << Moves{} << "100%";
        QTest::newRow("light red at 128") << false << Moves{{0, 128}} << "50%";
        // A label of 0% does not mean black: the position is still 1, so the areas keep a colour
        // of 1 in their bytes.
        QTest::newRow("light all at 1") << false << Moves{{0, 1}, {1, 1}, {2, 1}} << "0%";
        // Raises one slider again after the three went down: 200 of 255 is 78.4 %, shown as 78%.
        QTest::newRow("light all at 1, green back up") << false << Moves{{0, 1}, {1, 1}, {2, 1}, {1, 200}} << "78%";
        QTest::newRow("ink at 254") << true << Moves{} << "100%";
        QTest::newRow("ink cyan at 127") << true << Moves{{0, 127}} << "50%";
        QTest::newRow("ink all at 1") << true << Moves{{0, 1}, {1, 1}, {2, 1}} << "0%";
    }
    void coloursFollowSliders()
    {
        QFETCH(bool, subtractive);
        QFETCH(Moves, moves);
        QFETCH(QString, lastLabel);
        BeachUnderTest beach(subtractive);
        int last = 0;
        for (const Move m : moves) {
            // No Repaint follows the move, so the pixels read below are those that the slider's
            // own refill left on the panel.
            beach.sliders().slider(m.channel)->setValue(m.position);
            last = m.channel;
        }
        QCOMPARE(beach.sliders().label(last)->text(), lastLabel);
        for (const Sample& s : beach.samples()) {
            const TColor got = beach.pixel(s.at);
            // Black is ruled out first, as a sign that the sample hit an outline or an unfilled
            // spot. No expected colour is black: a light gives at least 1, and an ink at 254 still
            // leaves 1 of 255.
            QVERIFY2(got != clBlack, qPrintable(QStringLiteral("(%1, %2) black").arg(s.at.x).arg(s.at.y)));
            // The message shows both colours in hexadecimal with blue first, the way TColor holds
            // them: rgb(128, 255, 0) reads ff80.
            QVERIFY2(got == beach.expected(s), qPrintable(QStringLiteral("(%1, %2) is %3, not %4")
                                                               .arg(s.at.x).arg(s.at.y).arg(got, 6, 16)
                                                               .arg(beach.expected(s), 6, 16)));
        }
    }

    // Particular colours the pupil sees, checked apart from the rule above.
    void namedColours_data()
    {
        // The colours are written out as literals instead of coming from expected(), so a mistake
        // in that formula cannot hide the same mistake in a screen.
        QTest::addColumn<bool>("subtractive");
        QTest::addColumn<Moves>("moves");
        QTest::addColumn<Point>("at");
        QTest::addColumn<TColor>("colour");
        QTest::newRow("light cloud at 128 red") << false << Moves{{0, 128}} << Point{385, 210} << rgb(128, 255, 255);
        QTest::newRow("light sun at 128 red") << false << Moves{{0, 128}} << Point{440, 225} << rgb(128, 255, 0);
        QTest::newRow("light board at 128 red") << false << Moves{{0, 128}} << Point{420, 343} << rgb(128, 0, 255);
        QTest::newRow("ink pole at 254") << true << Moves{} << Point{310, 282} << rgb(2, 1, 1);
        QTest::newRow("ink pole at 1") << true << Moves{{0, 1}, {1, 1}, {2, 1}} << Point{310, 282} << rgb(255, 254, 254);
        QTest::newRow("ink sea at 127 cyan") << true << Moves{{0, 127}} << Point{290, 340} << rgb(128, 1, 255);
        // This cloud follows no ink, so moving two of them must leave it at pure white.
        QTest::newRow("ink cloud stays white") << true << Moves{{0, 90}, {1, 30}} << Point{385, 208} << clWhite;
        // The light picture's bottom panes end at row 363 and the ink picture's at 361, so this
        // point and the next lie below them, on the bare panel.
        QTest::newRow("light panel below the picture") << false << Moves{} << Point{240, 384} << clBtnFace;
        QTest::newRow("ink panel below the picture") << true << Moves{} << Point{10, 366} << clBtnFace;
    }
    void namedColours()
    {
        QFETCH(bool, subtractive);
        QFETCH(Moves, moves);
        QFETCH(Point, at);
        QFETCH(TColor, colour);
        BeachUnderTest beach(subtractive);
        for (const Move m : moves)
            beach.sliders().slider(m.channel)->setValue(m.position);
        QCOMPARE(beach.pixel(at), colour);
    }

    // A slider refills only the areas that hold its primary or its ink.
    void moveLeavesOtherPanes_data()
    {
        // The bottom right pane appears in neither column: it holds samples for each of the three
        // sliders in both pictures, so any move changes it.
        QTest::addColumn<bool>("subtractive");
        QTest::addColumn<Move>("move");
        QTest::addColumn<QList<int>>("untouched");
        QTest::addColumn<int>("changed");
        QTest::newRow("light green") << false << Move{1, 40} << QList<int>{BottomLeft, TopRight} << int(TopLeft);
        QTest::newRow("light red") << false << Move{0, 40} << QList<int>{TopLeft, TopRight} << int(BottomLeft);
        QTest::newRow("ink cyan") << true << Move{0, 127} << QList<int>{TopLeft, TopRight} << int(BottomLeft);
        QTest::newRow("ink yellow") << true << Move{2, 60} << QList<int>{BottomLeft, TopLeft} << int(TopRight);
    }
    void moveLeavesOtherPanes()
    {
        QFETCH(bool, subtractive);
        QFETCH(Move, move);
        QFETCH(QList<int>, untouched);
        QFETCH(int, changed);
        BeachUnderTest beach(subtractive);
        const QImage before = beach.surface();
        beach.sliders().slider(move.channel)->setValue(move.position);
        const QImage after = beach.surface();
        for (const int pane : untouched) {
            const QRect r = paneOf(subtractive, pane);
            QCOMPARE(after.copy(r), before.copy(r));
        }
        // The pane that should change is checked too, otherwise a slider that drew nothing at all
        // would pass the comparisons above.
        const QRect r = paneOf(subtractive, changed);
        QVERIFY(after.copy(r) != before.copy(r));
    }

    void couplingMovesAll_data()
    {
        QTest::addColumn<bool>("subtractive");
        QTest::addColumn<Move>("move");
        QTest::addColumn<QString>("label");
        QTest::newRow("light green to 100") << false << Move{1, 100} << "39%";
        QTest::newRow("light blue to 1") << false << Move{2, 1} << "0%";
        QTest::newRow("ink red to 127") << true << Move{0, 127} << "50%";
        QTest::newRow("ink yellow to 200") << true << Move{2, 200} << "78%";
    }
    void couplingMovesAll()
    {
        QFETCH(bool, subtractive);
        QFETCH(Move, move);
        QFETCH(QString, label);
        BeachUnderTest beach(subtractive);
        // The box is ticked before the move, so one setValue has to carry the two other sliders,
        // their labels and the areas they fill.
        beach.sliders().coupling()->setChecked(true);
        beach.sliders().slider(move.channel)->setValue(move.position);
        for (int ch = 0; ch < 3; ++ch) {
            QCOMPARE(beach.sliders().position(ch), move.position);
            QCOMPARE(beach.sliders().label(ch)->text(), label);
        }
        // The live picture is taken first, since Repaint draws over the same surface. Equal images
        // show that the coupled refills missed no area and left nothing stale.
        const QImage live = beach.surface();
        beach.panel().Repaint();
        QCOMPARE(live, beach.surface());
    }

    // Whatever the moves, what the sliders left on the panel is what a full
    // repaint draws at the final positions.
    void liveDrawingMatchesRepaint_data()
    {
        QTest::addColumn<bool>("subtractive");
        QTest::addColumn<unsigned>("seed");
        // Fixed seeds make mt19937 give the same moves on each run, so a failing row can be
        // replayed by its name.
        for (const unsigned seed : {1u, 2u, 3u}) {
            QTest::addRow("light, seed %u", seed) << false << seed;
            QTest::addRow("ink, seed %u", seed) << true << seed;
        }
    }
    void liveDrawingMatchesRepaint()
    {
        QFETCH(bool, subtractive);
        QFETCH(unsigned, seed);
        BeachUnderTest beach(subtractive);
        std::mt19937 random(seed);
        const int top = subtractive ? 254 : 255;
        for (int i = 0; i < 30; ++i) {
            beach.sliders().coupling()->setChecked(random() % 4 == 0);
            const int channel = int(random() % 3);
            // The range runs past both ends on purpose: with a top of 255 the values go from -10
            // to 264, and the slider has to hold them within 1 to 255.
            beach.sliders().slider(channel)->setValue(int(random() % (top + 20)) - 10);
        }
        const QImage live = beach.surface();
        beach.panel().Repaint();
        QCOMPARE(live, beach.surface());
    }

    void sidePage_data()
    {
        QTest::addColumn<bool>("subtractive");
        // Object names in the order that Tab should meet them; the ink page ends with one more
        // control than the light page.
        QTest::addColumn<QStringList>("tabOrder");
        QTest::addColumn<int>("maximum");
        QTest::newRow("light") << false << QStringList{"SBRE2", "SBVE2", "SBBE2", "CBRVBE2", "MemoE2"} << 255;
        QTest::newRow("ink") << true << QStringList{"SBRE5", "SBVE5", "SBBE5", "CBRVBE5", "MemoE5", "UnSBE5"} << 254;
    }
    void sidePage()
    {
        QFETCH(bool, subtractive);
        QFETCH(QStringList, tabOrder);
        QFETCH(int, maximum);
        BeachUnderTest beach(subtractive);
        QWidget& page = beach.side();
        // The page's controls in the order the focus chain meets them.
        QWidget* first = page.findChild<QWidget*>(tabOrder.front());
        QVERIFY(first);
        QStringList chain{first->objectName()};
        // The focus chain is a ring, so the walk ends when it comes back to its first widget.
        // Widgets outside the list are passed over, which means the test fixes the relative order
        // of the listed ones and does not notice an extra stop.
        for (QWidget* w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain())
            if (tabOrder.contains(w->objectName()))
                chain << w->objectName();
        QCOMPARE(chain, tabOrder);
        QVERIFY(beach.sliders().slider(0)->focusPolicy() & Qt::TabFocus);
        const QString suffix = subtractive ? QStringLiteral("E5") : QStringLiteral("E2");
        // Name prefixes with the place each control must have on its page; the suffix picks the
        // page, so SBR becomes SBRE2 or SBRE5.
        const QList<QPair<QString, QRect>> places = {
            {"SR", {24, 9, 24, 13}},     {"SV", {64, 10, 24, 14}},    {"SB", {105, 10, 24, 14}},
            {"SBR", {24, 23, 22, 139}},  {"SBV", {66, 25, 22, 139}},  {"SBB", {107, 25, 22, 139}},
            {"LblR", {24, 164, 22, 11}}, {"LblV", {65, 166, 22, 11}}, {"LblB", {107, 166, 22, 11}},
            {"CBRVB", {14, 192, 81, 17}}, {"Memo", {13, 221, 128, 153}},
        };
        for (const auto& [prefix, rect] : places) {
            QWidget* w = page.findChild<QWidget*>(prefix + suffix);
            QVERIFY2(w, qPrintable(prefix + suffix));
            QCOMPARE(w->pos(), rect.topLeft());
            QCOMPARE(w->height(), rect.height());
            // The coupling box may widen to show its whole caption.
            if (prefix == QLatin1String("CBRVB"))
                QVERIFY(w->width() >= rect.width());
            else
                QCOMPARE(w->width(), rect.width());
        }
        // The minimum is 1, not 0, which the colour checks above rely on, and a fresh screen
        // starts with its three sliders at the maximum.
        for (int ch = 0; ch < 3; ++ch) {
            QCOMPARE(beach.sliders().slider(ch)->minimum(), 1);
            QCOMPARE(beach.sliders().slider(ch)->maximum(), maximum);
            QCOMPARE(beach.sliders().position(ch), maximum);
        }
        QCOMPARE(beach.sliders().coupling()->text(), QStringLiteral("Coupler RVB"));
        QVERIFY(!beach.sliders().coupling()->isChecked());
    }

    // A file that is no photo, a damaged one or a cancelled dialog leave the
    // beach as it was; the first is told in a message, the second raised for
    // the error box.
    void photoRefused_data()
    {
        // Empty bytes stand for a cancelled dialog. Otherwise they become the content of the file
        // chosen, and message and raises say how the refusal must be reported.
        QTest::addColumn<bool>("subtractive");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("raises");
        // The eight bytes that open a PNG file, with nothing after them: enough to be taken for a
        // photo, too little to be decoded.
        const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
        for (const bool subtractive : {false, true}) {
            const char* screen = subtractive ? "inks" : "lights";
            QTest::addRow("%s, text", screen) << subtractive << QByteArray("plage\n")
                                              << QStringLiteral("Une photo PNG ou JPEG s'il vous plait...") << false;
            QTest::addRow("%s, damaged", screen) << subtractive << signature << QString() << true;
            QTest::addRow("%s, cancelled", screen) << subtractive << QByteArray() << QString() << false;
        }
    }
    void photoRefused()
    {
        QFETCH(bool, subtractive);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(bool, raises);
        BeachUnderTest beach(subtractive);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("photo.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closed before openPhoto runs, so that the bytes have left the buffer and are on disk
        // when the screen reads them.
        file.close();
        // Answers for the file dialog: an empty path is a cancel. It holds the locals by
        // reference, which works because openPhoto is called before this function returns.
        beach.fakes().files.openAnswer = [&](const QString&, const QString&) {
            return bytes.isEmpty() ? QString() : path;
        };
        const QImage before = beach.surface();
        if (raises)
            QVERIFY_THROWS_EXCEPTION(EPlatformError, beach.screen().openPhoto());
        else
            beach.screen().openPhoto();
        // Compares the whole list, so a second message fails the test as much as a missing one,
        // and a damaged photo must raise without also telling a message.
        QCOMPARE(beach.fakes().messages.texts, message.isEmpty() ? QStringList() : QStringList{message});
        QVERIFY(!beach.screen().showsPhoto());
        // A full redraw would bring out a photo that had been half accepted, even if the refusal
        // itself had drawn nothing.
        beach.panel().Repaint();
        QCOMPARE(beach.surface(), before);
    }
};

// The class is declared with Q_OBJECT in a .cpp, so its moc output has to be included after it for
// the program to link.
QTEST_MAIN(TestPlage)
#include "test_plage.moc"
