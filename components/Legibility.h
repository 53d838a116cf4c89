#pragma once
// How well one colour reads on another, by the relative luminance of sRGB
// colours: a ratio from 1 (the same) to 21 (black on white).
#include "core/Colour.h"

#include <algorithm>
#include <cmath>

namespace prismela {

inline double relativeLuminance(TColor c)
{
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(redOf(c)) + 0.7152 * linear(greenOf(c)) + 0.0722 * linear(blueOf(c));
}

inline double contrastRatio(TColor a, TColor b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Black or white, whichever reads better on the background.
inline TColor inkOn(TColor background)
{
    return contrastRatio(clBlack, background) >= contrastRatio(clWhite, background) ? clBlack : clWhite;
}

}  // namespace prismela
