#pragma once
#include "TOutput.h"

#include <QImage>

namespace prismela {

// What printing sends of the screen that `ecran` names: the surface from its
// top-left corner, less its bottom rows on the picture screens (17 rows on
// screens 2 and 5, the silver band's 20 on screen 6). Any code outside 1..6
// names the colour chart. The result is a 24-bit copy that owes nothing to
// the surface.
QImage capturePourImpression(const ScreenSurfaces& surfaces, int ecran);

// What the clipboard receives: the whole surface, except on screens 2 and 5
// whose bottom 20 rows are left white. A 24-bit copy as well.
QImage capturePourPressePapiers(const ScreenSurfaces& surfaces, int ecran);

}  // namespace prismela
