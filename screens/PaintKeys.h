#pragma once
#include "components/Accessible.h"
#include "core/CanvasTypes.h"
#include "screens/DrawingKeys.h"

#include <QRect>

namespace prismela {

class PaintScreen;

// The paint picture by the keyboard, while it has the focus: the arrows
// move a cursor, a small cross, by one pixel, by ten with Shift; Space or
// Enter does what a click at the cross does (a fill, or a pot picked in the
// strip); Page Up and Page Down pick the previous and the next pot. The
// cross is painted over the picture, never into it, and a screen reader
// hears the colour under it, or the pot.
class PaintKeys : public DrawingKeys {
    Q_OBJECT
public:
    explicit PaintKeys(PaintScreen& screen);

    Point cursor() const { return m_cursor; }

protected:
    bool press(int key, Qt::KeyboardModifiers modifiers) override;
    void focusEntered() override { describePlace(Telling::Quiet); }
    void paintMarks(QPainter& painter) override;
    std::optional<QPoint> cursorPoint() const override { return QPoint(m_cursor.x, m_cursor.y); }

private:
    void clickAt(Point at);
    void pickPot(int pot);
    // The picture's description says what lies under the cross.
    void describePlace(Telling telling = Telling::Spoken);
    void describePot(int pot, Telling telling = Telling::Spoken);
    QRect cursorBox() const;

    PaintScreen& m_screen;
    Point m_cursor{240, 144};  // the middle of the drawing's frame
};

}  // namespace prismela
