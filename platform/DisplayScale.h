#pragma once
#include "Resources.h"

#include <QSize>

namespace prismela {

// The largest zoom: the one the small pictures are drawn up to.
constexpr int kLargestZoom = Resources::kLargestScale;

// The room a screen gives a window, in device pixels: the work area that
// panels and docks leave, and what the window manager's frame adds.
struct ScreenRoom {
    QSize area;
    QSize frame;
    QSize whole;  // the whole screen, which a full-screen window fills
};

// The largest whole zoom, 1 to kLargestZoom, at which a window of `client` pixels at
// 1x fits `room` with its frame; 1 when even that does not fit.
int zoomToFit(const ScreenRoom& room, QSize client);

// Sets what Qt reads its scale from, before the application object is
// built: `zoom` (1 to kLargestZoom) replaces every scale the desktop asks for; 0 keeps
// the desktop's scale, rounded to a whole factor so that each pixel of a
// drawing stays a whole block.
void settleScale(int zoom);

}  // namespace prismela
