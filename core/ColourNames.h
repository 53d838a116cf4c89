#pragma once
// The French names the program gives to colours: the discs' mixes, the
// chart's cells, the pots, the pixel under the pointer. One short table,
// the words a pupil knows; any colour takes the name of the entry nearest
// to it as the eye sees it (CIE ΔE 2000 between the sRGB values).
#include "core/Colour.h"

#include <span>

namespace prismela {

struct NamedColour {
    const char* name;  // UTF-8
    TColor colour;
};

std::span<const NamedColour> colourNameTable();

// The name of the table's entry nearest to `colour`, UTF-8.
const char* colourNameOf(TColor colour);

// CIE L*a*b* of an sRGB colour (D65 white), and the CIE ΔE 2000 distance.
struct Lab {
    double L;
    double a;
    double b;
};
Lab labOf(TColor colour);
double deltaE2000(const Lab& first, const Lab& second);

}  // namespace prismela
