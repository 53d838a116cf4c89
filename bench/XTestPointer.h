#pragma once
// The pointer of the X server moved, pressed and released through XTest, as
// a pupil's mouse is: the event goes out to the server and comes back to the
// program through its X connection, then through Qt to the widget.
#include <QPoint>

class QWidget;

namespace prismela::bench {

// Each call returns once the program has had the event from the server and
// has painted and flushed what it asked for.
void pointerTo(const QWidget* widget, QPoint at);
void pointerPress();
void pointerRelease();
// A press and a release where the pointer is.
void pointerClick();

// One round trip to the X server: every request before it, the repaint's
// image among them, has been handled when it returns.
void roundTrip();

// The repaints that an event asked for, delivered and flushed to the server.
void showPixels();

}  // namespace prismela::bench
