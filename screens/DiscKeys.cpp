/*
 * Turns key presses into a chosen channel or a move of that channel's disc, and keeps nothing but
 * the channel number itself. Centres, radius and screen code are asked of DiscScreen at each call,
 * so the ring and the cursor point also follow a disc that the mouse has moved. The choice
 * outlives a change of screen; its spoken name follows the new look.
 */
#include "screens/DiscKeys.h"

#include "components/Accessible.h"
#include "components/FocusMarks.h"
#include "components/SliderBlock.h"
#include "screens/ArrowKeys.h"
#include "screens/DiscScreen.h"
#include "screens/Screen.h"

#include <QPainter>
#include <QPainterPath>

namespace prismela {

namespace {

// The channel a letter chooses, -1 for none: R, V, B everywhere, and the
// inks C, M, J where the discs are inks.
int channelOfKey(int key, bool inks)
{
    switch (key) {
    case Qt::Key_R:
        return kChannelRed;
    case Qt::Key_V:
        return kChannelGreen;
    case Qt::Key_B:
        return kChannelBlue;
    case Qt::Key_C:
        // The ink letter picks the same disc as its light: full red in XOR takes the red out of a
        // white background and leaves cyan, so C means the red channel.
        return inks ? kChannelRed : -1;
    case Qt::Key_M:
        return inks ? kChannelGreen : -1;
    case Qt::Key_J:
        return inks ? kChannelBlue : -1;
    default:
        return -1;
    }
}

}  // namespace

DiscKeys::DiscKeys(DiscScreen& discs) : DrawingKeys(discs.panel()), m_discs(discs)
{
    giveAccessibleParts(discs.panel(), [this] {
        std::vector<AccessiblePart> parts;
        const int r = m_discs.state().Rayon;
        for (int ch = 0; ch < 3; ++ch) {
            const Point c = m_discs.centreOfChannel(ch);
            parts.push_back({discName(ch), QRect(c.x - r, c.y - r, 2 * r, 2 * r)});
        }
        return parts;
    });
}

QString DiscKeys::discName(int channel) const
{
    const auto& names = m_discs.currentScreenCode() == ecSoustractif ? inkNames() : lightNames();
    return QStringLiteral("Disque ") + names[std::size_t(channel)].toLower();
}

QString DiscKeys::chosenText() const
{
    return discName(m_channel) + QStringLiteral(" choisi");
}

void DiscKeys::focusEntered()
{
    tellDescription(m_discs.panel(), chosenText(), Telling::Quiet);
}

bool DiscKeys::press(int key, Qt::KeyboardModifiers modifiers)
{
    const int channel = channelOfKey(key, m_discs.currentScreenCode() == ecSoustractif);
    if (channel >= 0) {
        choose(channel);
        return true;
    }
    // A zero step means the key is no arrow either: false reports it as unused, and no disc is
    // redrawn.
    const Point step = arrowStep(key, modifiers);
    if (step.x == 0 && step.y == 0)
        return false;
    m_discs.moveDiscBy(m_channel, step);
    m_discs.panel()->update();
    return true;
}

void DiscKeys::choose(int channel)
{
    m_channel = channel;
    TMyPanel* panel = m_discs.panel();
    tellDescription(panel, chosenText());
    panel->update();
}

void DiscKeys::paintMarks(QPainter& painter)
{
    const Point c = m_discs.centreOfChannel(m_channel);
    const int r = m_discs.state().Rayon;
    QPainterPath ring;
    // Two pixels outside the disc on each side: with radius 105 and centre (110, 110) the box
    // starts at 3 and is 214 wide.
    ring.addEllipse(QRectF(c.x - r - 2, c.y - r - 2, 2 * r + 4, 2 * r + 4));
    paintMarkLine(painter, ring);
}

std::optional<QPoint> DiscKeys::cursorPoint() const
{
    const Point c = m_discs.centreOfChannel(m_channel);
    return QPoint(c.x, c.y);
}

}  // namespace prismela
