/*
 * Turns keys into work on the paint picture by sending made-up mouse presses to the screen's own
 * handler, so that keyboard and mouse share one path for fills and pots. An arrow moves only the
 * cross, which is an overlay and needs its old and new boxes repainted. After each key it uses, it
 * describes the pot or the colour concerned, read from the picture's pixels.
 */
#include "screens/PaintKeys.h"

#include "components/Accessible.h"
#include "core/Colouring.h"
#include "screens/ArrowKeys.h"
#include "screens/PaintScreen.h"

#include <QPainter>

#include <algorithm>

namespace prismela {

namespace {

constexpr int kPots = 12;
// The cross's arms run from 2 to 6 pixels off its centre, which stays
// uncovered: the pupil sees the colour that Space would fill.
constexpr int kArmStart = 2;
constexpr int kArmLength = 5;

}  // namespace

PaintKeys::PaintKeys(PaintScreen& screen) : DrawingKeys(screen.image()), m_screen(screen) {}

bool PaintKeys::press(int key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        clickAt(m_cursor);
        describePlace();
        return true;
    case Qt::Key_PageUp:
        // Held at the ends: Page Up on pot 1 picks pot 1 again, and Page Down on pot 12 picks pot
        // 12.
        pickPot(std::max(m_screen.currentPot() - 1, 1));
        return true;
    case Qt::Key_PageDown:
        pickPot(std::min(m_screen.currentPot() + 1, kPots));
        return true;
    default:
        break;
    }
    // A zero step means the key is no arrow; it is then left to the widget.
    const Point step = arrowStep(key, modifiers);
    if (step.x == 0 && step.y == 0)
        return false;
    ImageControl* image = m_screen.image();
    // The box is asked for before and after the move: without this first update the old cross
    // would stay on the screen.
    image->update(cursorBox());
    m_cursor = {std::clamp(m_cursor.x + step.x, 0, image->width() - 1),
                std::clamp(m_cursor.y + step.y, 0, image->height() - 1)};
    image->update(cursorBox());
    describePlace();
    return true;
}

void PaintKeys::clickAt(Point at)
{
    MouseEvent click;
    click.button = Qt::LeftButton;
    click.buttons = Qt::LeftButton;
    click.x = at.x;
    click.y = at.y;
    m_screen.ImageAPeindreMouseDown(click);
}

void PaintKeys::pickPot(int pot)
{
    clickAt(PaintScreen::potSeed(pot));
    describePot(pot);
}

void PaintKeys::describePot(int pot, Telling telling)
{
    const Point seed = PaintScreen::potSeed(pot);
    tellDescription(m_screen.image(), potDescription(pot, m_screen.image()->picture().pixel(seed.x, seed.y)),
                    telling);
}

void PaintKeys::describePlace(Telling telling)
{
    if (const std::optional<int> pot = Colouring::potAt(m_cursor)) {
        describePot(*pot, telling);
        return;
    }
    const TColor under = m_screen.image()->picture().pixel(m_cursor.x, m_cursor.y);
    // No colour could be read here, so the last description stands.
    if (under != clInvalid)
        tellDescription(m_screen.image(), colourName(under), telling);
}

QRect PaintKeys::cursorBox() const
{
    // The arms end 6 pixels off the centre and their white border adds one, so the reach is 2 + 5
    // = 7 and the box is 15 pixels wide.
    const int reach = kArmStart + kArmLength;
    return QRect(m_cursor.x - reach, m_cursor.y - reach, 2 * reach + 1, 2 * reach + 1);
}

void PaintKeys::paintMarks(QPainter& painter)
{
    const int x = m_cursor.x;
    const int y = m_cursor.y;
    // With x = 240 the right arm covers 242 to 246 and the left one 234 to 238; the + 1 keeps the
    // two symmetrical.
    const QRect arms[4] = {
        QRect(x + kArmStart, y, kArmLength, 1),
        QRect(x - kArmStart - kArmLength + 1, y, kArmLength, 1),
        QRect(x, y + kArmStart, 1, kArmLength),
        QRect(x, y - kArmStart - kArmLength + 1, 1, kArmLength),
    };
    // The white border first, all round each arm, then the black arms over it.
    for (const QRect& arm : arms)
        painter.fillRect(arm.adjusted(-1, -1, 1, 1), Qt::white);
    for (const QRect& arm : arms)
        painter.fillRect(arm, Qt::black);
}

}  // namespace prismela
