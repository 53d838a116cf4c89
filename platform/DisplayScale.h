#pragma once
#include "platform/Resources.h"

#include <QSize>
#include <QString>

#include <optional>

namespace prismela {

// The largest zoom: the one the small pictures are drawn up to.
constexpr int kLargestZoom = Resources::kLargestScale;

// A zoom as the teacher asks for it: a factor from 1 to kLargestZoom by
// halves (1.5 and 2.5 serve boards of 1366 x 768 and the like), or the
// largest of them that the screen holds.
struct ZoomChoice {
    double factor = 0;  // 0 with toFit
    bool toFit = false;
};

// "2", "1.5" (or "1,5"), "auto"; nothing for any other word. The command
// line and the settings both read a zoom here.
std::optional<ZoomChoice> readZoom(const QString& value);

// What readZoom takes, in French, for the messages that refuse a value.
QString zoomValuesText();

// Whether `factor` makes each pixel a whole block (1, 2, 3 or 4).
bool isWholeZoom(double factor);

// The room a screen gives a window, in device pixels: the work area that
// panels and docks leave, and what the window manager's frame adds.
struct ScreenRoom {
    QSize area;
    QSize frame;
    QSize whole;  // the whole screen, which a full-screen window fills
};

// The largest zoom, 1 to kLargestZoom by halves, at which a window of
// `client` pixels at 1x fits `room` with its frame; 1 when even that does
// not fit. A half pixel of the window counts as a whole one.
double zoomToFit(const ScreenRoom& room, QSize client);

// The French warning for a zoom whose window does not fit `room`, naming
// the largest that does; empty when it fits.
QString zoomTooLargeWarning(double zoom, const ScreenRoom& room, QSize client);

// Sets what Qt reads its scale from, before the application object is
// built: `zoom` (1 to kLargestZoom by halves) replaces every scale the
// desktop asks for; 0 keeps the desktop's scale, rounded to a whole factor
// so that each pixel of a drawing stays a whole block.
void settleScale(double zoom);

}  // namespace prismela
