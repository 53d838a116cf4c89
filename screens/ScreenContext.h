#pragma once
#include "Colour.h"
#include "Services.h"

#include <functional>

namespace prismela {

// Screen codes, as the main window keeps them in EcranCourant.
enum EcranCode : int {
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
    std::function<int()> ecranCourant;        // the screen shown now
    std::function<TColor()> couleurNuancier;  // the colour chosen on the chart
    Services services;                        // boxes, dialogs, cursors
};

}  // namespace prismela
