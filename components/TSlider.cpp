/*
 * Steps a horizontal scroll bar with the plain left and right arrows, leaving other keys to
 * QScrollBar.
 */
#include "TSlider.h"

#include <QKeyEvent>

namespace prismela {

void TSlider::keyPressEvent(QKeyEvent* e)
{
    if (orientation() == Qt::Horizontal && (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) &&
        e->modifiers() == Qt::NoModifier) {
        // Right-to-left layout flips the result, since the maximum then lies left.
        const bool towardsMaximum = (e->key() == Qt::Key_Right) != isRightToLeft();
        triggerAction(towardsMaximum ? SliderSingleStepAdd : SliderSingleStepSub);
        e->accept();
        return;
    }
    QScrollBar::keyPressEvent(e);
}

}  // namespace prismela
