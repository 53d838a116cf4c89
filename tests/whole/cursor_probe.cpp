// Prints the cursor that the X server shows now, as WIDTHxHEIGHT+HOTX+HOTY:
// what a pupil sees of the pointer, whatever the program asked of Qt.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cursor_probe: no X display\n");
        return 1;
    }
    XFixesCursorImage* cursor = XFixesGetCursorImage(display);
    if (!cursor) {
        std::fprintf(stderr, "cursor_probe: no cursor image\n");
        XCloseDisplay(display);
        return 1;
    }
    std::printf("%ux%u+%u+%u\n", unsigned(cursor->width), unsigned(cursor->height), unsigned(cursor->xhot),
                unsigned(cursor->yhot));
    XFree(cursor);
    XCloseDisplay(display);
    return 0;
}
