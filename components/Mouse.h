#pragma once
#include <QMouseEvent>

#include <cmath>
#include <functional>

namespace prismela {

// A mouse event as the handlers see it: the button that changed (none for a
// move), the buttons held and the keys, and the surface pixel under the
// pointer. Positions are floored, so that on a screen scaled 2 x each surface
// pixel answers for its whole 2 x 2 block.
struct TMouse {
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
    int x = 0;
    int y = 0;
};

using MouseHandler = std::function<void(const TMouse&)>;

inline TMouse mouseOf(const QMouseEvent* e)
{
    return {e->button(), e->buttons(), e->modifiers(), int(std::floor(e->position().x())),
            int(std::floor(e->position().y()))};
}

}  // namespace prismela
