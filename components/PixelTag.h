#pragma once
#include "core/Colour.h"

#include <QImage>
#include <QLabel>
#include <QPointer>

#include <functional>

namespace prismela {

// A small tag that floats beside a point of a drawing and tells the pixel
// there: its channels in the chosen display and its name ("R 255 V 128 B 0 -
// orange"). It is a widget of its own above the drawing, never drawn into
// it, so no print, copy or saved picture holds it. It follows the pointer
// while Shift alone is held over the drawing and goes with the key; other
// inputs (a keyboard cursor, a touch held) call showAt and hideTag.
class PixelTag : public QLabel {
    Q_OBJECT
public:
    // `picture` gives the drawing's pixels as they are now, which may be
    // larger or smaller than the widget (a stretched page); `withInks` tells
    // whether the screen shows inks, whose amounts the tag adds.
    PixelTag(QWidget* drawing, std::function<QImage()> picture, std::function<bool()> withInks);

    // The tag of a drawing, if it has one.
    static PixelTag* of(const QWidget* drawing);

    // Shows the pixel at `point`, in the drawing's own coordinates, with the
    // tag beside it; nothing when the point is off the drawing.
    void showAt(QPoint point);
    void hideTag();

    QWidget* drawing() const { return m_drawing; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeBeside(QPoint point);
    bool pointerOverDrawing(QPoint* where) const;
    void rewrite();

    QPointer<QWidget> m_drawing;
    std::function<QImage()> m_picture;
    std::function<bool()> m_withInks;
    QPoint m_point;
};

}  // namespace prismela
