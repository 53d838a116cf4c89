#pragma once
#include "components/Mouse.h"

#include <QObject>

#include <vector>

class QTouchEvent;

namespace prismela {

// The fingers on a widget of a touch screen, each followed as a mouse of its
// own: a finger that lands, moves and lifts comes out as fingerDown,
// fingerMove and fingerUp with the surface pixel under it (the left button
// held) and a number that stays its own until it lifts. Up to `most`
// fingers are followed at once; one more that lands is left alone for as
// long as it stays. The widget then takes the touches itself: Qt no longer
// makes a mouse of the first finger.
class TouchFingers : public QObject {
    Q_OBJECT
public:
    TouchFingers(QWidget* surface, int most);

signals:
    void fingerDown(int finger, const MouseEvent& m);
    void fingerMove(int finger, const MouseEvent& m);
    void fingerUp(int finger, const MouseEvent& m);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void follow(const QTouchEvent& touch);
    // Every finger followed lifts, as when the window system takes the touch back.
    void liftAll();
    MouseEvent mouseAt(QPointF at, Qt::MouseButton button, Qt::MouseButtons held) const;

    QWidget* m_surface;
    int m_most;
    std::vector<int> m_followed;  // the touch points' ids
};

}  // namespace prismela
