/*
 * Steps a flat slider the way its arrow key points, and finds where the current style puts a
 * scroll bar's thumb, using the option that paintOption fills.
 */
#include "components/Slider.h"

#include <QKeyEvent>
#include <QStyle>

namespace prismela {

void Slider::keyPressEvent(QKeyEvent* e)
{
    if (orientation() == Qt::Horizontal && (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) &&
        e->modifiers() == Qt::NoModifier) {
        // In a right-to-left layout the maximum lies at the left, so the two conditions cancel:
        // the right arrow gives true != true, false, and steps towards the minimum.
        const bool towardsMaximum = (e->key() == Qt::Key_Right) != isRightToLeft();
        triggerAction(towardsMaximum ? SliderSingleStepAdd : SliderSingleStepSub);
        e->accept();
        return;
    }
    // Upright sliders, other keys and arrows held with a modifier keep Qt's own handling.
    QScrollBar::keyPressEvent(e);
}

QStyleOptionSlider paintOption(const QScrollBar* slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.subControls = QStyle::SC_All;
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.upsideDown = slider->invertedAppearance();
    if (slider->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return option;
}

QRect thumbRect(const QScrollBar* slider)
{
    const QStyleOptionSlider option = paintOption(slider);
    return slider->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, slider);
}

}  // namespace prismela
