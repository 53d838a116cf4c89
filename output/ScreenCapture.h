#pragma once
#include "components/Capture.h"

#include <QImage>

namespace prismela {

// What printing sends of a screen: its surface from the top-left corner, less
// the rows that the capture drops. The result is a 24-bit copy that owes
// nothing to the surface.
QImage capturePourImpression(const Capture& capture);

// What the clipboard receives: the whole surface, its blank rows at the
// bottom left white. A 24-bit copy as well.
QImage clipboardCapture(const Capture& capture);

}  // namespace prismela
