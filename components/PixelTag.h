#pragma once
#include "core/Colour.h"

#include <QImage>
#include <QLabel>
#include <QPointer>

#include <functional>
#include <optional>

namespace prismela {

// A small tag that floats beside a point of a drawing and tells the pixel
// there: its channels in the chosen display and its name ("R 255 V 128 B 0 -
// orange"). It is a widget of its own above the drawing, never drawn into
// it, so no print, copy or saved picture holds it. It follows the pointer
// while Shift alone is held over the drawing and goes with the key, and a
// finger held still on the drawing for half a second until it lifts. The
// rest of the time it stands at the keyboard's cursor while that shows.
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
    // tag beside it, for as long as the pointer or the finger holds it;
    // nothing when the point is off the drawing.
    void showAt(QPoint point);
    // The pointer or the finger lets the tag go: back to the keyboard's cursor.
    void hideTag();
    // Where the keyboard's cursor stands on the drawing, in its coordinates;
    // none while the cursor does not show.
    void followKeyboard(std::optional<QPoint> cursor);

    QWidget* drawing() const { return m_drawing; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool showsPixel(QPoint point) const;
    void showPixel(QPoint point);
    // Where nothing holds the tag: at the keyboard's cursor, or gone.
    void rest();
    void placeBeside(QPoint point);
    bool pointerOverDrawing(QPoint* where) const;
    void rewrite();
    // After the drawing's repaint, whose pixels may have changed under the tag.
    void rewriteSoon();

    QPointer<QWidget> m_drawing;
    std::function<QImage()> m_picture;
    std::function<bool()> m_withInks;
    QPoint m_point;
    bool m_held = false;  // by the pointer or a finger
    std::optional<QPoint> m_keyboardCursor;
    bool m_rewriteDue = false;
};

}  // namespace prismela
