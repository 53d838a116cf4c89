/*
 * Watches one finger on a widget and reports when it has been held still. An event filter on the
 * application picks out the widget's events. Touches go through touchOf and the mouse events made
 * of them through mouseOf, and both end in land, follow and lift. Landing starts a single-shot
 * timer, moving too far stops it, and its timeout begins the hold.
 */
#include "components/TouchHold.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QStyleHints>
#include <QTouchEvent>
#include <QWidget>

#include <utility>

namespace prismela {

namespace {

constexpr int kHoldMilliseconds = 500;
// The mouse Qt makes of the first finger, when the widget leaves it the touches.
constexpr int kMouseFinger = 0;

}  // namespace

bool madeOfATouch(const QMouseEvent* mouse)
{
    // Both tests count, since a real mouse is not synthesized and a synthesized event may come
    // from another kind of device.
    const QPointingDevice* device = mouse->pointingDevice();
    return mouse->source() != Qt::MouseEventNotSynthesized && device &&
           device->type() == QInputDevice::DeviceType::TouchScreen;
}

TouchHold::TouchHold(QWidget* surface) : QObject(surface), m_surface(surface)
{
    m_stillness.setSingleShot(true);
    m_stillness.setInterval(kHoldMilliseconds);
    connect(&m_stillness, &QTimer::timeout, this, [this] {
        // Set before the signal, so that follow and lift already treat the finger as held while
        // handlers run.
        m_held = true;
        emit held(m_at);
    });
    // Seen before the widget's own filters, which may take the touches.
    qApp->installEventFilter(this);
}

bool TouchHold::eventFilter(QObject* watched, QEvent* event)
{
    // The application's filter sees the events of all its objects. Returning false lets each event
    // go on to its receiver.
    if (watched != m_surface)
        return false;
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        touchOf(event);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        mouseOf(event);
        break;
    // The window system took the touch back, or another screen shows.
    case QEvent::TouchCancel:
    case QEvent::Hide:
        lift();
        break;
    default:
        break;
    }
    return false;
}

void TouchHold::touchOf(QEvent* event)
{
    for (const QEventPoint& point : static_cast<QTouchEvent*>(event)->points()) {
        const QPoint at = point.position().toPoint();
        switch (point.state()) {
        case QEventPoint::Pressed:
            // A second finger that lands while one is tracked is ignored, and its later points
            // match no id.
            if (m_finger < 0)
                land(point.id(), at);
            break;
        case QEventPoint::Updated:
            if (point.id() == m_finger)
                follow(at);
            break;
        case QEventPoint::Released:
            if (point.id() == m_finger)
                lift();
            break;
        default:
            break;
        }
    }
}

void TouchHold::mouseOf(QEvent* event)
{
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (!madeOfATouch(mouse))
        return;
    const QPoint at = mouse->position().toPoint();
    if (event->type() == QEvent::MouseButtonPress && m_finger < 0)
        land(kMouseFinger, at);
    else if (event->type() == QEvent::MouseMove && m_finger == kMouseFinger)
        follow(at);
    else if (event->type() == QEvent::MouseButtonRelease && m_finger == kMouseFinger)
        lift();
}

// Starting the timer again also discards whatever time an earlier finger had left on it.
void TouchHold::land(int finger, QPoint at)
{
    m_finger = finger;
    m_landed = at;
    m_at = at;
    m_held = false;
    m_stillness.start();
}

// Travel is measured from the landing point, so slow drift adds up. With a drag distance of 10, a
// move of 7 across and 4 down makes 11 and stops the timer. The finger stays tracked, and coming
// back does not start the timer again.
void TouchHold::follow(QPoint at)
{
    m_at = at;
    if (m_held)
        emit moved(at);
    else if ((at - m_landed).manhattanLength() > QGuiApplication::styleHints()->startDragDistance())
        m_stillness.stop();
}

// May be called with no finger down, as on Hide: then nothing is emitted. The same goes for a
// finger that left before the hold began.
void TouchHold::lift()
{
    m_stillness.stop();
    m_finger = -1;
    if (std::exchange(m_held, false))
        emit lifted();
}

}  // namespace prismela
