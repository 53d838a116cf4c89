#pragma once
// The drawing the paint tests colour, and what they check of the finger band.
#include "core/Canvas.h"

#include <optional>

namespace prismela::test {

// White with one closed square, whose inside lands on (53..151, 53..151)
// of the paint picture.
inline Picture squareDrawing(int width = 477, int height = 286)
{
    Picture p(width, height, clWhite);
    Canvas c(p);
    c.brush.setStyle(BrushStyle::Clear);
    c.Rectangle(50, 50, 151, 151);
    return p;
}
constexpr Point kInsideTheSquare{102, 102};

// The first pixel of the finger band's inside that is not the finger at
// `column` or the white around it.
inline std::optional<Point> fingerBandFault(const Picture& picture, const Picture& finger, int column)
{
    for (int y = 339; y <= 363; ++y)
        for (int x = 3; x <= 477; ++x) {
            const bool onHand = x >= column && x < column + finger.width();
            if (picture.pixel(x, y) != (onHand ? finger.pixel(x - column, y - 339) : clWhite))
                return Point{x, y};
        }
    return std::nullopt;
}

}  // namespace prismela::test
