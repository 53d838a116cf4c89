#pragma once
#include "core/Colour.h"

#include <algorithm>
#include <limits>

namespace prismela {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// Pixels `left` to `right` of row `y`, both included: what a fill painted.
struct FilledRun {
    int y;
    int left;
    int right;
};

// A box of pixels, right and bottom edges excluded. Made empty, its edges
// are inverted, so that growing it needs no test of what it holds.
struct PixelBox {
    int left = std::numeric_limits<int>::max();
    int top = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    int bottom = std::numeric_limits<int>::min();

    bool isEmpty() const { return left >= right || top >= bottom; }
    int width() const { return right - left; }  // of a box that is not empty
    int height() const { return bottom - top; }
    // The smallest box holding both; an empty box adds nothing.
    void unite(const PixelBox& other)
    {
        if (!other.isEmpty())
            extend(other);
    }
    // The same, for a box known not to be empty: drawing's hot paths.
    void extend(const PixelBox& other)
    {
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }
    bool operator==(const PixelBox&) const = default;
};

enum class PenMode { Copy, Xor };
enum class BrushStyle { Solid, Clear };
// Border: spread over everything that is not the given colour.
// Surface: spread over the pixels that have the given colour.
enum class FillStyle { Border, Surface };

struct Pen {
    TColor color = clBlack;
    int width = 1;
    PenMode mode = PenMode::Copy;
};

class Brush {
public:
    TColor color() const { return m_color; }
    BrushStyle style() const { return m_style; }
    // Giving the brush a colour makes it solid again, as the drawing code expects.
    void setColor(TColor c)
    {
        m_color = c & 0xFFFFFFu;
        m_style = BrushStyle::Solid;
    }
    void setStyle(BrushStyle s) { m_style = s; }

private:
    TColor m_color = clWhite;
    BrushStyle m_style = BrushStyle::Solid;
};

}  // namespace prismela
