/*
 * Shows a fixed-size window with one line of text and an OK button through Xlib alone, on a
 * display connection of its own. The text is measured first, and the resulting layout serves the
 * window's size, the drawing and the click test alike, so the three agree. After the window is
 * mapped, a blocking event loop redraws on exposure and ends at the first dismissing event. Scope
 * guards release what was acquired on each way out.
 */
#include "platform/X11Notice.h"

#include <QByteArray>
#include <QScopeGuard>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>

namespace prismela {

namespace {

constexpr int kMargin = 16;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;

// X's core fonts know Latin-1, which covers the program's French texts.
XFontStruct* loadFont(Display* display)
{
    // Tried in order of preference; the short alias "fixed" comes last, as the name X servers
    // usually provide.
    for (const char* name : {"-*-helvetica-medium-r-normal--12-*-*-*-p-*-iso8859-1",
                             "-*-dejavu sans-medium-r-normal--12-*-*-*-p-*-iso8859-1", "fixed"}) {
        if (XFontStruct* font = XLoadQueryFont(display, name))
            return font;
    }
    return nullptr;
}

struct NoticeLayout {
    int width;
    int height;
    XRectangle button;
};

// With a text 200 wide and a line height of 15, the window is 232 by 86 and the button's corner
// lies at (78, 47). A text narrower than the button still leaves room for the button and both
// margins.
NoticeLayout layoutFor(const XFontStruct* font, const QByteArray& text)
{
    const int lineHeight = font->ascent + font->descent;
    const int textWidth = XTextWidth(const_cast<XFontStruct*>(font), text.constData(), int(text.size()));
    const int width = std::max(textWidth, kButtonWidth) + 2 * kMargin;
    const int height = kMargin + lineHeight + kMargin + kButtonHeight + kMargin;
    const XRectangle button{short((width - kButtonWidth) / 2), short(height - kMargin - kButtonHeight),
                            kButtonWidth, kButtonHeight};
    return {width, height, button};
}

void drawNotice(Display* display, Window window, GC gc, const XFontStruct* font, const QByteArray& text,
                const NoticeLayout& layout)
{
    XClearWindow(display, window);
    // XDrawString takes the baseline, not the top, hence the added ascent.
    XDrawString(display, window, gc, kMargin, kMargin + font->ascent, text.constData(), int(text.size()));
    const XRectangle& b = layout.button;
    // XDrawRectangle covers one pixel more than the width and height given, hence the - 1; the
    // second outline, one pixel further in, thickens the border to two.
    XDrawRectangle(display, window, gc, b.x, b.y, b.width - 1, b.height - 1);
    XDrawRectangle(display, window, gc, b.x + 1, b.y + 1, b.width - 3, b.height - 3);
    const char ok[] = "OK";
    const int okWidth = XTextWidth(const_cast<XFontStruct*>(font), ok, 2);
    XDrawString(display, window, gc, b.x + (b.width - okWidth) / 2,
                b.y + (b.height + font->ascent - font->descent) / 2, ok, 2);
}

bool dismisses(XEvent& event, const XRectangle& button, Atom deleteWindow)
{
    switch (event.type) {
    case KeyPress: {
        // Index 0 takes the key's unshifted symbol, so Shift or Caps Lock makes no difference.
        const KeySym key = XLookupKeysym(&event.xkey, 0);
        return key == XK_Return || key == XK_KP_Enter || key == XK_space || key == XK_Escape;
    }
    case ButtonPress:
        return event.xbutton.button == Button1 && event.xbutton.x >= button.x &&
               event.xbutton.x < button.x + button.width && event.xbutton.y >= button.y &&
               event.xbutton.y < button.y + button.height;
    case ClientMessage:
        return Atom(event.xclient.data.l[0]) == deleteWindow;
    default:
        return false;
    }
}

void setTitle(Display* display, Window window, const QString& title)
{
    const QByteArray utf8 = title.toUtf8();
    // Window managers that follow EWMH read this UTF-8 title; the Latin-1 name set below serves
    // the others.
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(utf8.constData()), int(utf8.size()));
    XStoreName(display, window, title.toLatin1().constData());
}

}  // namespace

bool showX11Notice(const QString& title, const QString& text)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    // Guards run in reverse order of declaration, so the connection closes last, after the
    // resources that need it.
    const auto closeDisplay = qScopeGuard([display] { XCloseDisplay(display); });
    XFontStruct* font = loadFont(display);
    if (!font)
        return false;
    const auto freeFont = qScopeGuard([display, font] { XFreeFont(display, font); });

    const QByteArray latin1 = text.toLatin1();
    const NoticeLayout layout = layoutFor(font, latin1);
    const int screen = DefaultScreen(display);
    const int x = (DisplayWidth(display, screen) - layout.width) / 2;
    const int y = (DisplayHeight(display, screen) - layout.height) / 2;
    const Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), x, y, unsigned(layout.width),
                            unsigned(layout.height), 1, BlackPixel(display, screen), WhitePixel(display, screen));
    const auto destroyWindow = qScopeGuard([display, window] { XDestroyWindow(display, window); });

    setTitle(display, window, title);
    XSizeHints hints{};
    hints.flags = PPosition | PMinSize | PMaxSize;
    hints.x = x;
    hints.y = y;
    // Equal minimum and maximum sizes ask the window manager not to let the box be resized.
    hints.min_width = hints.max_width = layout.width;
    hints.min_height = hints.max_height = layout.height;
    XSetWMNormalHints(display, window, &hints);
    // Having asked for this message, the program gets the close button as an event instead of
    // having its connection cut.
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &deleteWindow, 1);
    XSelectInput(display, window, ExposureMask | KeyPressMask | ButtonPressMask | StructureNotifyMask);

    GC gc = XCreateGC(display, window, 0, nullptr);
    const auto freeGc = qScopeGuard([display, gc] { XFreeGC(display, gc); });
    XSetForeground(display, gc, BlackPixel(display, screen));
    XSetFont(display, gc, font->fid);
    XMapRaised(display, window);

    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        // Focus waits for the mapping, since X answers BadMatch for a window that is not viewable.
        if (event.type == MapNotify)
            XSetInputFocus(display, window, RevertToParent, CurrentTime);
        else if (event.type == Expose && event.xexpose.count == 0)
            drawNotice(display, window, gc, font, latin1, layout);
        else if (dismisses(event, layout.button, deleteWindow))
            return true;
    }
}

}  // namespace prismela
