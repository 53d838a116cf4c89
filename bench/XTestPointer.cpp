#include "bench/XTestPointer.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace prismela::bench {

namespace {

xcb_connection_t* connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// Counts the pointer events that reach the program, core or XInput 2.
class PointerEvents : public QAbstractNativeEventFilter {
public:
    PointerEvents() { QCoreApplication::instance()->installNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const int kind = event->response_type & 0x7f;
        const bool pointer = kind == XCB_BUTTON_PRESS || kind == XCB_BUTTON_RELEASE || kind == XCB_MOTION_NOTIFY;
        // XInput 2's ButtonPress, ButtonRelease and Motion are 4, 5 and 6 too.
        const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
        const bool xinput = kind == XCB_GE_GENERIC && generic->event_type >= 4 && generic->event_type <= 6;
        if (pointer || xinput)
            ++seen;
        return false;
    }

    long seen = 0;
};

PointerEvents& pointerEvents()
{
    static PointerEvents* events = new PointerEvents;
    return *events;
}

// Sends one fake event and waits until the program has handled it and what it drew is on the server.
void send(std::uint8_t type, std::uint8_t detail, QPoint root = {})
{
    PointerEvents& events = pointerEvents();
    const long before = events.seen;
    xcb_connection_t* c = connection();
    const xcb_window_t rootWindow = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_test_fake_input(c, type, detail, XCB_CURRENT_TIME, rootWindow, std::int16_t(root.x()), std::int16_t(root.y()),
                        0);
    xcb_flush(c);
    QElapsedTimer waited;
    waited.start();
    while (events.seen == before) {
        QCoreApplication::processEvents();
        if (waited.elapsed() > 2000) {
            std::fputs("prismela_visible_bench: an XTest event never came back\n", stderr);
            std::exit(3);
        }
    }
    showPixels();
}

}  // namespace

void roundTrip()
{
    std::free(xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr));
}

void showPixels()
{
    // The event, then the repaint it posted.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    roundTrip();
}

void pointerTo(const QWidget* widget, QPoint at)
{
    // The server's pixels: the point's position on the screen times the zoom.
    const QPointF global = widget->mapToGlobal(QPointF(at)) * widget->devicePixelRatioF();
    send(XCB_MOTION_NOTIFY, 0, QPoint(int(std::lround(global.x())), int(std::lround(global.y()))));
}

void pointerPress()
{
    send(XCB_BUTTON_PRESS, 1);
}

void pointerRelease()
{
    send(XCB_BUTTON_RELEASE, 1);
}

void pointerClick()
{
    pointerPress();
    pointerRelease();
}

}  // namespace prismela::bench
