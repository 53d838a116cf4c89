#pragma once
// The keyboard's focus, shown: a frame around the control that has it, and
// the rule that tells when the marks of the keyboard show at all. A pupil
// working with the mouse sees every pixel as it was; once a key is pressed,
// the focus and the keyboard's own marks (the chosen disc, the cursor on the
// paint picture, the frame on the chart) show until the next click or touch.
// Every mark is painted over the widgets, never into a picture: nothing of
// it reaches a print, a copy or a saved drawing.
#include <QObject>
#include <QPointer>
#include <QWidget>

class QPainter;
class QPainterPath;

namespace prismela {

class FocusFrame;

class FocusMarks : public QObject {
    Q_OBJECT
public:
    // The application's one instance, watching every window from its first use.
    static FocusMarks& instance();

    // Whether the keyboard is in use: a key was pressed since the last click or touch.
    bool keyboardInUse() const { return m_keyboard; }
    // Whether `widget` has the focus and its marks show.
    bool showsOn(const QWidget* widget) const;

    // The frame's bands from the outside in, two pixels each: white, black,
    // white. On any colour the program paints, one of them stands out.
    static constexpr int kFrameWidth = 6;

signals:
    // The marks of the focused widget, or which widget has them, changed.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FocusMarks();
    void setKeyboardInUse(bool inUse);
    void follow(QWidget* focus);
    void placeFrame();

    bool m_keyboard = false;
    QPointer<QWidget> m_focus;
    QPointer<FocusFrame> m_frame;
};

// A line of the keyboard's marks: two pixels of black between two of white
// on either side, along `path` (which may be open or closed), crisp.
void paintMarkLine(QPainter& painter, const QPainterPath& path);

}  // namespace prismela
