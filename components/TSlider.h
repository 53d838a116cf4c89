#pragma once
#include <QScrollBar>

#include <functional>

namespace prismela {

// A slider of the program: a scroll bar whose value an assistive tool reads
// as the pupil sees it written beside it ("39%", "2,00"), not as a position.
class TSlider : public QScrollBar {
    Q_OBJECT
public:
    using QScrollBar::QScrollBar;

    std::function<QString()> valueText;

protected:
    // Qt's scroll bars answer the arrows the other way round when they lie
    // flat: here the right arrow moves the thumb to the right.
    void keyPressEvent(QKeyEvent* e) override;
};

// Where a slider's thumb stands, in its own points: where a finger or the
// pointer takes it.
QRect thumbRect(const QScrollBar* slider);

}  // namespace prismela
