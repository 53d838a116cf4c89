// The exercises done with the keyboard alone give the pixels that the mouse
// gives: a disc moved by the arrows, a region filled and a pot picked at
// the paint cursor, a chart cell selected under the frame. The keyboard's
// marks show on the screen only, never in what is printed or copied.
#include "components/FocusMarks.h"
#include "components/TGauge.h"
#include "platform/Application.h"
#include "platform/QtSurface.h"
#include "screens/ChartKeys.h"
#include "screens/ChartScreen.h"
#include "screens/DiscScreen.h"
#include "screens/PaintKeys.h"
#include "screens/PaintScreen.h"
#include "shell/StartUp.h"
#include "shell/TForm1.h"
#include "tests/FakeServices.h"

#include <QApplication>
#include <QTest>

#include <deque>
#include <functional>
#include <optional>
#include <memory>
#include <set>

using namespace prismela;
using namespace prismela::test;

namespace {

struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

void press(QWidget* target, const std::vector<KeyPress>& keys)
{
    for (const KeyPress& k : keys)
        QTest::keyClick(target, k.key, k.modifiers);
}

QImage copyOf(const QImage& image)
{
    return image.copy();
}

// The arrows that move by (dx, dy): tens with Shift, then single pixels.
std::vector<KeyPress> arrowsFor(int dx, int dy)
{
    std::vector<KeyPress> keys;
    const auto steps = [&keys](int d, Qt::Key less, Qt::Key more) {
        const Qt::Key key = d < 0 ? less : more;
        for (int i = 0; i < std::abs(d) / 10; ++i)
            keys.push_back({key, Qt::ShiftModifier});
        for (int i = 0; i < std::abs(d) % 10; ++i)
            keys.push_back({key});
    };
    steps(dx, Qt::Key_Left, Qt::Key_Right);
    steps(dy, Qt::Key_Up, Qt::Key_Down);
    return keys;
}

}  // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
public:
    explicit TestKeyboard(FakeServices& fakes) : m_fakes(fakes) {}

private slots:
    void initTestCase() { prepareApplication(*qApp); }
    void cleanup() { QVERIFY2(m_fakes.errors.texts.isEmpty(), qPrintable(m_fakes.errors.texts.join('\n'))); }

    void discKeysDrawAsTheMouseDrags_data();
    void discKeysDrawAsTheMouseDrags();
    void paintKeysDoWhatAClickDoes();
    void pageKeysPickThePotsInTurn();
    void everyChartCellIsReachedAndSelected();
    void marksStayOutOfCaptures();

private:
    std::unique_ptr<TForm1> shownForm(int code)
    {
        auto form = std::make_unique<TForm1>(m_fakes.services());
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            return nullptr;
        qobject_cast<QAbstractButton*>(form->ScreenButtons->button(code))->click();
        return form;
    }

    FakeServices& m_fakes;
};

void TestKeyboard::discKeysDrawAsTheMouseDrags_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("letter");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::newRow("lights, red by R") << int(ecAdditif) << int(Qt::Key_R) << 0 << 12 << -1;
    QTest::newRow("lights, green by V") << int(ecAdditif) << int(Qt::Key_V) << 1 << 21 << -30;
    QTest::newRow("lights, blue by B") << int(ecAdditif) << int(Qt::Key_B) << 2 << -1 << 10;
    QTest::newRow("inks, cyan by C") << int(ecSoustractif) << int(Qt::Key_C) << 0 << 10 << 10;
    QTest::newRow("inks, magenta by M") << int(ecSoustractif) << int(Qt::Key_M) << 1 << 40 << 0;
    QTest::newRow("inks, yellow by J") << int(ecSoustractif) << int(Qt::Key_J) << 2 << -11 << -2;
    QTest::newRow("inks, green by V all the same") << int(ecSoustractif) << int(Qt::Key_V) << 1 << 0 << 3;
}

void TestKeyboard::discKeysDrawAsTheMouseDrags()
{
    QFETCH(int, code);
    QFETCH(int, letter);
    QFETCH(int, channel);
    QFETCH(int, dx);
    QFETCH(int, dy);

    // By the keyboard: Tab from the screen's page onto the panel, the
    // letter, then tens with Shift and single pixels.
    auto keyed = shownForm(code);
    QVERIFY(keyed);
    TMyPanel* panel = keyed->Discs->panel();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(panel->hasFocus());
    QTest::keyClick(panel, Qt::Key(letter));
    const Point start = keyed->Discs->centreOfChannel(channel);
    press(panel, arrowsFor(dx, dy));
    QCOMPARE(keyed->Discs->centreOfChannel(channel), (Point{start.x + dx, start.y + dy}));
    const QImage byKeys = copyOf(panel->surfaceImage());

    // By the mouse: grabbed where no disc above it in the stacking is hit.
    auto dragged = shownForm(code);
    QVERIFY(dragged);
    DiscScreen& discs = *dragged->Discs;
    const int r = discs.state().Rayon;
    const Point c = discs.centreOfChannel(channel);
    const auto inSquare = [r](Point centre, QPoint p) {
        return std::abs(p.x() - centre.x) < r && std::abs(p.y() - centre.y) < r;
    };
    // Red wins over blue, blue over green.
    const std::vector<int> above = channel == 0 ? std::vector<int>{} : channel == 2 ? std::vector<int>{0}
                                                                                     : std::vector<int>{0, 2};
    std::optional<QPoint> grip;
    for (int y = c.y - r + 1; y < c.y + r && !grip; ++y)
        for (int x = c.x - r + 1; x < c.x + r && !grip; ++x) {
            const QPoint p(x, y);
            if (std::none_of(above.begin(), above.end(),
                             [&](int other) { return inSquare(discs.centreOfChannel(other), p); }))
                grip = p;
        }
    QVERIFY(grip);
    QTest::mousePress(discs.panel(), Qt::LeftButton, {}, *grip);
    QTest::mouseMove(discs.panel(), *grip + QPoint(dx, dy));
    QTest::mouseRelease(discs.panel(), Qt::LeftButton, {}, *grip + QPoint(dx, dy));
    QCOMPARE(discs.centreOfChannel(channel), (Point{start.x + dx, start.y + dy}));
    QCOMPARE(discs.panel()->surfaceImage(), byKeys);
}

void TestKeyboard::paintKeysDoWhatAClickDoes()
{
    auto keyed = shownForm(ecPeindre);
    QVERIFY(keyed);
    ImageControl* picture = keyed->Painting->image();
    picture->setFocus(Qt::TabFocusReason);
    const PaintKeys* keys = picture->findChild<PaintKeys*>();
    QVERIFY(keys);
    // Pot 3 (blue) by Page Down twice, then a balloon filled with Space and
    // a star with Enter, the cursor brought there by the arrows.
    press(picture, {{Qt::Key_PageDown}, {Qt::Key_PageDown}});
    QCOMPARE(keyed->Painting->currentPot(), 3);
    const Point start = keys->cursor();
    const Point balloon{110, 40};
    const Point star{402, 45};
    press(picture, arrowsFor(balloon.x - start.x, balloon.y - start.y));
    QCOMPARE(keys->cursor(), balloon);
    QTest::keyClick(picture, Qt::Key_Space);
    press(picture, arrowsFor(star.x - balloon.x, star.y - balloon.y));
    QTest::keyClick(picture, Qt::Key_Return);
    QCOMPARE(keys->cursor(), star);
    QCOMPARE(keyed->Painting->undoableSteps(), std::size_t(2));
    const QImage byKeys = copyOf(imageOf(picture->picture()));

    auto clicked = shownForm(ecPeindre);
    QVERIFY(clicked);
    ImageControl* other = clicked->Painting->image();
    const Point seed = PaintScreen::potSeed(3);
    QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(seed.x, seed.y));
    QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(balloon.x, balloon.y));
    QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(star.x, star.y));
    QCOMPARE(imageOf(other->picture()), byKeys);
    // The picture's description names the colour under the cross.
    QCOMPARE(picture->accessibleDescription(),
             colourName(picture->picture().pixel(keys->cursor().x, keys->cursor().y)));
}

void TestKeyboard::pageKeysPickThePotsInTurn()
{
    auto form = shownForm(ecPeindre);
    QVERIFY(form);
    ImageControl* picture = form->Painting->image();
    picture->setFocus(Qt::TabFocusReason);
    QTest::keyClick(picture, Qt::Key_PageUp);
    QCOMPARE(form->Painting->currentPot(), 1);
    for (int pot = 2; pot <= 12; ++pot) {
        QTest::keyClick(picture, Qt::Key_PageDown);
        QCOMPARE(form->Painting->currentPot(), pot);
    }
    QTest::keyClick(picture, Qt::Key_PageDown);
    QCOMPARE(form->Painting->currentPot(), 12);
    QTest::keyClick(picture, Qt::Key_PageUp);
    QCOMPARE(form->Painting->currentPot(), 11);
    QCOMPARE(picture->accessibleDescription(), QStringLiteral("Pot 11 : vert, R 63% V 100% B 0%"));
    // The sliders show the pot, as after a click on it.
    QCOMPARE(form->Painting->sliders().position(1), 254);
}

void TestKeyboard::everyChartCellIsReachedAndSelected()
{
    auto form = shownForm(ecNuancier);
    QVERIFY(form);
    ImageControl* chart = form->Chart->image();
    chart->setFocus(Qt::TabFocusReason);
    auto* keys = chart->findChild<ChartKeys*>();
    QVERIFY(keys);
    const std::vector<std::optional<Point>> points = keys->cellPoints();
    // Every cell that shows has a pixel of its colour to be selected from.
    int shown = 0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        if (!points[k])
            continue;
        ++shown;
        QCOMPARE(chart->picture().pixel(points[k]->x, points[k]->y), form->Chart->tableEntry(int(k) + 1));
    }
    QVERIFY(shown > 250);
    // From the first cell, the arrows lead to every cell that shows.
    std::set<int> reached{keys->cell()};
    std::deque<int> next{keys->cell()};
    const Point directions[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    while (!next.empty()) {
        const int cell = next.front();
        next.pop_front();
        for (const Point d : directions) {
            const std::optional<int> there = keys->neighbour(points, cell, d);
            if (there && reached.insert(*there).second)
                next.push_back(*there);
        }
    }
    QVERIFY2(int(reached.size()) == shown, qPrintable(QStringLiteral("%1 of %2").arg(reached.size()).arg(shown)));

    // Space selects the framed cell, as a click there does; the gauges follow the frame.
    const int before = keys->cell();
    QTest::keyClick(chart, Qt::Key_Right);
    QVERIFY(keys->cell() != before);
    QCOMPARE(chart->accessibleDescription(), colourName(form->Chart->tableEntry(keys->cell() + 1)));
    QTest::keyClick(chart, Qt::Key_Space);
    const TColor framed = form->Chart->tableEntry(keys->cell() + 1);
    QCOMPARE(form->Chart->chosenColour(), framed);
    QCOMPARE(form->findChild<TGauge*>("GRed")->Progress(), redOf(framed));
    QCOMPARE(form->findChild<TGauge*>("GYellow")->Progress(), 255 - blueOf(framed));
}

void TestKeyboard::marksStayOutOfCaptures()
{
    // The disc ring, the paint cursor and the chart's frame show on the
    // screen, and the captures that printing and copying use hold none of them.
    for (int code : {int(ecAdditif), int(ecPeindre), int(ecNuancier)}) {
        auto form = shownForm(code);
        QVERIFY(form);
        QWidget* drawing = code == ecAdditif   ? static_cast<QWidget*>(form->Discs->panel())
                           : code == ecPeindre ? static_cast<QWidget*>(form->Painting->image())
                                               : static_cast<QWidget*>(form->Chart->image());
        drawing->setFocus(Qt::TabFocusReason);
        QTest::keyClick(drawing, Qt::Key_Right);
        QVERIFY(FocusMarks::instance().showsOn(drawing));
        const QImage shown = drawing->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage captured = form->currentScreen().capture().surface.convertToFormat(QImage::Format_RGB32);
        QVERIFY(shown != captured.copy(0, 0, shown.width(), shown.height()));
        drawing->clearFocus();
        QCOMPARE(drawing->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 captured.copy(0, 0, shown.width(), shown.height()));
    }
}

int main(int argc, char** argv)
{
    FakeServices fakes;
    Application app(argc, argv, fakes.errors);
    TestKeyboard test(fakes);
    return QTest::qExec(&test, argc, argv);
}

#include "test_keyboard.moc"
