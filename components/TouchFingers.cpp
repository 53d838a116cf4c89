/*
 * Turns the touch events of one widget into separate signals for each finger. The event filter
 * hands every touch event to follow, which compares its points with the list of followed ids and
 * emits down, move or up. A cancelled touch goes to liftAll, which ends all the fingers still
 * listed.
 */
#include "components/TouchFingers.h"

#include "platform/Handler.h"

#include <QTouchEvent>

#include <algorithm>
#include <utility>

namespace prismela {

TouchFingers::TouchFingers(QWidget* surface, int most) : QObject(surface), m_surface(surface), m_most(most)
{
    // Without this attribute Qt delivers no touch events to the widget and the filter has nothing
    // to see.
    surface->setAttribute(Qt::WA_AcceptTouchEvents);
    surface->installEventFilter(this);
}

bool TouchFingers::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        follow(*static_cast<QTouchEvent*>(e));
        // Taken, so that the rest of the touch comes here and no mouse is made of it.
        e->accept();
        return true;
    case QEvent::TouchCancel:
        liftAll();
        return true;
    default:
        return QObject::eventFilter(watched, e);
    }
}

MouseEvent TouchFingers::mouseAt(QPointF at, Qt::MouseButton button, Qt::MouseButtons held) const
{
    const QPoint pixel = surfacePixelAt(m_surface, at);
    return {button, held, Qt::NoModifier, pixel.x(), pixel.y()};
}

void TouchFingers::follow(const QTouchEvent& touch)
{
    for (const QEventPoint& point : touch.points()) {
        const int id = point.id();
        const auto followed = std::find(m_followed.begin(), m_followed.end(), id);
        switch (point.state()) {
        case QEventPoint::Pressed:
            // With `most` at 2, a third finger is not listed, so its later moves and its release
            // find no id and are dropped too, even if a place has come free meanwhile.
            if (followed != m_followed.end() || int(m_followed.size()) >= m_most)
                break;
            m_followed.push_back(id);
            runHandler([&] { emit fingerDown(id, mouseAt(point.position(), Qt::LeftButton, Qt::LeftButton)); });
            break;
        case QEventPoint::Updated:
            if (followed != m_followed.end())
                runHandler([&] { emit fingerMove(id, mouseAt(point.position(), Qt::NoButton, Qt::LeftButton)); });
            break;
        case QEventPoint::Released:
            if (followed == m_followed.end())
                break;
            // The id goes before the signal, so the finger no longer counts against the limit
            // while handlers run.
            m_followed.erase(followed);
            runHandler([&] { emit fingerUp(id, mouseAt(point.position(), Qt::LeftButton, Qt::NoButton)); });
            break;
        default:  // a finger that stays where it was
            break;
        }
    }
}

void TouchFingers::liftAll()
{
    // The list is emptied before the first signal. A cancelled touch brings no position here: the
    // event carries the pixel for the widget's origin, not the finger's last place.
    for (const int id : std::exchange(m_followed, {}))
        runHandler([&] { emit fingerUp(id, mouseAt({}, Qt::LeftButton, Qt::NoButton)); });
}

}  // namespace prismela
