#pragma once
#include "core/Colour.h"
#include "platform/Services.h"

#include <functional>

namespace prismela {

// Screen codes, as the main window keeps them in EcranCourant.
enum ScreenCode : int {
    ecAdditif = 1,
    ecPlageAdd = 2,
    ecLumino = 3,
    ecSoustractif = 4,
    ecPlageSous = 5,
    ecPeindre = 6,
    ecNuancier = 7,
};

// What a screen may read of the rest of the program, and nothing more.
struct ScreenContext {
    std::function<int()> currentScreenCode;        // the screen shown now
    std::function<TColor()> chartColour;  // the colour chosen on the chart
    Services services;                        // boxes, dialogs, cursors
};

}  // namespace prismela
