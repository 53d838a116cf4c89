/*
 * Thresholds a nearly grey picture to black and white in one pass, giving up at the first pixel
 * whose channels lie too far apart.
 */
#include "LineDrawing.h"

#include <algorithm>

namespace prismela {

namespace {

constexpr int kGreySpread = 16;
constexpr int kHalf = 128;

}  // namespace

std::optional<Picture> lineDrawingOf(const Picture& overWhite)
{
    Picture drawing(overWhite.width(), overWhite.height(), clWhite);
    for (int y = 0; y < overWhite.height(); ++y)
        for (int x = 0; x < overWhite.width(); ++x) {
            const TColor c = overWhite.pixel(x, y);
            const int r = redOf(c);
            const int g = greenOf(c);
            const int b = blueOf(c);
            if (std::max({r, g, b}) - std::min({r, g, b}) > kGreySpread)
                return std::nullopt;
            // The sum is compared with 384, so nothing is rounded: 128, 128, 128 stays white and
            // 127, 128, 128 turns black.
            if (r + g + b < 3 * kHalf)
                drawing.setPixel(x, y, clBlack);
        }
    return drawing;
}

}  // namespace prismela
