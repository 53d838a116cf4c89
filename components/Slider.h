#pragma once
#include <QScrollBar>
#include <QStyleOptionSlider>

#include <functional>

namespace prismela {

// A slider of the program: a scroll bar whose value an assistive tool reads
// as the pupil sees it written beside it ("39%", "2,00"), not as a position.
class Slider : public QScrollBar {
    Q_OBJECT
public:
    using QScrollBar::QScrollBar;

    std::function<QString()> valueText;
    // The range of the numbers that the shown text writes ("0%" to "100%":
    // 0 to 100), which a screen reader speaks as the value. Empty: the positions.
    struct ShownRange {
        double minimum = 0;
        double maximum = 0;
        bool isEmpty() const { return minimum == maximum; }
    };
    ShownRange shownRange;

protected:
    // Qt's scroll bars answer the arrows the other way round when they lie
    // flat: here the right arrow moves the thumb to the right.
    void keyPressEvent(QKeyEvent* e) override;
};

// The style's option as a scroll bar fills it for its paint, every part
// drawn, none of them under the pointer.
QStyleOptionSlider paintOption(const QScrollBar* slider);

// Where a slider's thumb stands, in its own points: where a finger or the
// pointer takes it.
QRect thumbRect(const QScrollBar* slider);

}  // namespace prismela
