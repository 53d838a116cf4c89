#pragma once
#include "core/CanvasTypes.h"

#include <Qt>

namespace prismela {

// The step of an arrow key on a drawing: one pixel, ten with Shift; none
// for any other key.
inline Point arrowStep(int key, Qt::KeyboardModifiers modifiers)
{
    const int length = modifiers & Qt::ShiftModifier ? 10 : 1;
    switch (key) {
    case Qt::Key_Left:
        return {-length, 0};
    case Qt::Key_Right:
        return {length, 0};
    case Qt::Key_Up:
        return {0, -length};
    case Qt::Key_Down:
        return {0, length};
    default:
        return {0, 0};
    }
}

}  // namespace prismela
