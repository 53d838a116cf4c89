#pragma once
#include "core/BlockScale.h"

#include <QMouseEvent>
#include <QWidget>

#include <cmath>
#include <optional>

namespace prismela {

// A mouse event as the handlers see it: the button that changed (none for a
// move), the buttons held and the keys, and the surface pixel under the
// pointer.
struct MouseEvent {
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
    int x = 0;
    int y = 0;
};

// On a screen scaled 2 x, Qt gives a widget the pointer's position rounded
// to whole points, so that the right half of a pixel's block would answer
// for the next pixel. The position in the window keeps the device pixel: it
// is taken when it tells the same point, and floored, so that each surface
// pixel answers for its whole block. An event made by hand, whose window
// position is its own position, is taken as it is.
inline QPointF exactPosition(const QWidget* receiver, const QMouseEvent* e)
{
    const QPointF inWindow = e->scenePosition() - QPointF(receiver->mapTo(receiver->window(), QPoint(0, 0)));
    const QPointF apart = inWindow - e->position();
    return std::abs(apart.x()) < 1 && std::abs(apart.y()) < 1 ? inWindow : e->position();
}

// On a screen zoomed 1.5, 2.5 or 3.5, how a surface's pixels become blocks
// of device pixels; nothing at a whole zoom.
inline std::optional<BlockScale> halfZoomBlocks(const QWidget* widget)
{
    const qreal ratio = widget->devicePixelRatioF();
    const long halves = std::lround(2 * ratio);
    if (halves % 2 == 0 || std::abs(double(halves) - 2 * ratio) > 1e-6)
        return std::nullopt;
    return BlockScale(int(halves));
}

// The surface pixel under `at`, a point of the widget. At a whole zoom it is
// the point floored. At a half zoom the device pixel under the point tells
// it, so that each device pixel answers for the picture pixel shown there
// (a pixel's block is one or two device pixels wide).
inline QPoint surfacePixelAt(const QWidget* receiver, QPointF at)
{
    const std::optional<BlockScale> blocks = halfZoomBlocks(receiver);
    if (!blocks)
        return {int(std::floor(at.x())), int(std::floor(at.y()))};
    // A device pixel's position divided by the zoom may fall a hair short.
    constexpr double kHair = 1e-3;
    const qreal ratio = receiver->devicePixelRatioF();
    return {blocks->pixelAt(int(std::floor(at.x() * ratio + kHair))),
            blocks->pixelAt(int(std::floor(at.y() * ratio + kHair)))};
}

inline MouseEvent mouseOf(const QWidget* receiver, const QMouseEvent* e)
{
    const QPoint pixel = surfacePixelAt(receiver, exactPosition(receiver, e));
    return {e->button(), e->buttons(), e->modifiers(), pixel.x(), pixel.y()};
}

}  // namespace prismela
