#pragma once
#include "Colour.h"

#include <algorithm>
#include <cmath>

namespace prismela {

// Rounding of the program's real numbers: to the nearest integer, halves to
// the even neighbour (the default rounding mode of the processor).
inline long roundHalfEven(long double v)
{
    return std::lrint(v);
}

// The percentage under a slider: 100 x p / 255 to the nearest integer. The
// divisor stays 255 on the sliders that stop at 254, which show 100% there.
inline int percentOf(int position)
{
    return int(roundHalfEven((100L * position) * (1.0L / 255.0L)));
}

// Subtractive synthesis: each ink removes its amount from one channel of
// white (cyan from red, magenta from green, yellow from blue). Amounts are at
// most 255, so the channels never borrow from one another.
constexpr TColor lightFromInk(int cyan, int magenta, int yellow)
{
    return clWhite - (TColor(cyan) + TColor(magenta) * 256u + TColor(yellow) * 65536u);
}

constexpr int inkFromLight(int channel)
{
    return 255 - channel;
}

// Where a slider puts a position it is given.
constexpr int clampPosition(int position, int minimum, int maximum)
{
    return std::clamp(position, minimum, maximum);
}

}  // namespace prismela
