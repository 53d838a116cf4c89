#pragma once
#include <QMouseEvent>
#include <QWidget>

#include <cmath>

namespace prismela {

// A mouse event as the handlers see it: the button that changed (none for a
// move), the buttons held and the keys, and the surface pixel under the
// pointer.
struct TMouse {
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

inline TMouse mouseOf(const QWidget* receiver, const QMouseEvent* e)
{
    const QPointF at = exactPosition(receiver, e);
    return {e->button(), e->buttons(), e->modifiers(), int(std::floor(at.x())), int(std::floor(at.y()))};
}

}  // namespace prismela
