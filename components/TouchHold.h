#pragma once
#include <QObject>
#include <QPoint>
#include <QTimer>

class QEvent;
class QMouseEvent;
class QWidget;

namespace prismela {

// A finger held still on a widget: once it has stayed within a few pixels
// of where it landed for half a second, `held` tells where it is, `moved`
// follows it from then on, and `lifted` tells that it left the screen. A
// finger that goes further before then drags, and holds nothing. Only the
// first finger down counts. It sees the touches whether the widget takes
// them itself or leaves Qt to make a mouse of them, and takes none of them.
class TouchHold : public QObject {
    Q_OBJECT
public:
    explicit TouchHold(QWidget* surface);

signals:
    void held(QPoint at);
    void moved(QPoint at);
    void lifted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void land(int finger, QPoint at);
    void follow(QPoint at);
    void lift();
    void touchOf(QEvent* event);
    void mouseOf(QEvent* event);

    QWidget* m_surface;
    QTimer m_stillness;
    int m_finger = -1;  // the touch point's id, -1 while no finger is down
    QPoint m_landed;
    QPoint m_at;
    bool m_held = false;
};

// Whether Qt made the mouse event of a finger on a touch screen.
bool madeOfATouch(const QMouseEvent* mouse);

}  // namespace prismela
