#include "platform/X11ScreenRoom.h"

#include <QScopeGuard>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>

#include <chrono>
#include <vector>

namespace prismela {

namespace {

// How long the window manager is given to tell its frame.
constexpr std::chrono::milliseconds kFrameAnswerWait(300);

// A property of 32-bit numbers; empty when it is missing or of another kind.
std::vector<long> cardinals(Display* display, Window window, const char* name, Atom type = XA_CARDINAL)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(display, name, False);
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format, &count,
                           &remaining, &data) != Success)
        return {};
    const auto freeData = qScopeGuard([data] { XFree(data); });
    if (actualType != type || format != 32 || !data)
        return {};
    // Xlib hands 32-bit items over as longs.
    const auto* items = reinterpret_cast<const long*>(data);
    return {items, items + count};
}

bool windowManagerRuns(Display* display, Window root)
{
    return !cardinals(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
}

// The work area of the current desktop: x, y, width, height.
std::optional<QSize> workArea(Display* display, Window root)
{
    const std::vector<long> areas = cardinals(display, root, "_NET_WORKAREA");
    const std::vector<long> current = cardinals(display, root, "_NET_CURRENT_DESKTOP");
    const std::size_t desktop = current.empty() ? 0 : std::size_t(current.front());
    if (areas.size() < 4 * (desktop + 1))
        return {};
    return QSize(int(areas[4 * desktop + 2]), int(areas[4 * desktop + 3]));
}

// Waits for the window manager to set the frame extents on `window`.
bool frameAnswered(Display* display, Window window, Atom extents)
{
    const auto deadline = std::chrono::steady_clock::now() + kFrameAnswerWait;
    for (;;) {
        XEvent event;
        while (XCheckTypedWindowEvent(display, window, PropertyNotify, &event))
            if (event.xproperty.atom == extents)
                return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, int(left.count()));
    }
}

// The frame a window manager would draw around a window, asked for a window
// that is never shown (_NET_REQUEST_FRAME_EXTENTS); none when it does not say.
QSize frameSize(Display* display, Window root)
{
    if (!windowManagerRuns(display, root))
        return {0, 0};
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    const Window probe = XCreateWindow(display, root, 0, 0, 100, 100, 0, CopyFromParent, InputOutput,
                                       CopyFromParent, CWEventMask, &attributes);
    const auto destroyProbe = qScopeGuard([display, probe] { XDestroyWindow(display, probe); });
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = probe;
    request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(display);
    const Atom extentsAtom = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    if (!frameAnswered(display, probe, extentsAtom))
        return {0, 0};
    const std::vector<long> extents = cardinals(display, probe, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
    if (extents.size() < 4)
        return {0, 0};
    return {int(extents[0] + extents[1]), int(extents[2] + extents[3])};
}

}  // namespace

std::optional<ScreenRoom> x11ScreenRoom(const QString& display)
{
    const QByteArray name = display.toLocal8Bit();
    Display* connection = XOpenDisplay(name.isEmpty() ? nullptr : name.constData());
    if (!connection)
        return {};
    const auto closeConnection = qScopeGuard([connection] { XCloseDisplay(connection); });
    const int screen = DefaultScreen(connection);
    const Window root = RootWindow(connection, screen);
    const QSize whole(DisplayWidth(connection, screen), DisplayHeight(connection, screen));
    return ScreenRoom{workArea(connection, root).value_or(whole), frameSize(connection, root), whole};
}

}  // namespace prismela
