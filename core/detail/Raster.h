#pragma once
#include "core/CanvasTypes.h"
#include "core/Picture.h"
#include "core/detail/Lanes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

// How the canvas writes pixels: runs of one word in a pen mode, the rows of
// outlined shapes, thin lines. Inline where the phosphor dots and the
// polygons' rows need it.
namespace prismela {

// The short runs of dots and slots, written with few branches: up to eight
// words as two overlapping blocks of four, up to three as three words.
constexpr std::int64_t kShortRun = 8;

inline void copyShortRun(std::uint32_t* p, std::int64_t n, std::uint32_t word)
{
    if (n >= 4) {
        const lanes::Quad q = lanes::splat(word);
        lanes::store(p, q);
        lanes::store(p + n - 4, q);
    } else if (n > 0) {
        p[0] = word;
        p[n >> 1] = word;
        p[n - 1] = word;
    }
}

// The one place that says what a pen mode does to a pixel.
inline void paintRun(std::uint32_t* p, std::int64_t n, std::uint32_t word, PenMode mode)
{
    if (mode == PenMode::Copy) {
        if (n <= kShortRun)
            copyShortRun(p, n, word);
        else
            std::fill(p, p + n, word);
        return;
    }
    // The top byte of `word` is the opaque mark; XOR only the colour's bits,
    // which gives the word of the XOR of the two colours.
    const std::uint32_t bits = word & ~kOpaque;
    for (std::int64_t i = 0; i < n; ++i)
        p[i] ^= bits;
}

// One row of an outlined shape, as offsets from the box's left edge: the
// pen draws left..right except innerLeft..innerRight, which the brush fills.
struct ShapeRow {
    std::int64_t left = 1;
    std::int64_t right = 0;  // left = right + 1: the row is empty
    std::int64_t innerLeft = 1;
    std::int64_t innerRight = 0;

    bool isEmpty() const { return left > right; }
    static ShapeRow withInterior(std::int64_t left, std::int64_t right, std::int64_t innerLeft,
                                 std::int64_t innerRight);
    // Pixels of the outline are those with a four-neighbour outside the shape.
    static ShapeRow outlined(ShapeRow above, ShapeRow row, ShapeRow below);
};

// The words a shape is drawn with, read once a shape.
struct Inks {
    std::uint32_t pen;
    std::uint32_t brush;
    bool fill;
    PenMode mode;
};

// The pixels of a line from `from` to `to`, the end point excluded, so that
// the lines of a closed path in XOR mode do not cancel at their joints.
template <typename Plot>
void walkLine(Point from, Point to, Plot plot)
{
    std::int64_t x = from.x;
    std::int64_t y = from.y;
    const std::int64_t dx = std::abs(std::int64_t(to.x) - x);
    const std::int64_t dy = -std::abs(std::int64_t(to.y) - y);
    const int sx = x < to.x ? 1 : -1;
    const int sy = y < to.y ? 1 : -1;
    std::int64_t err = dx + dy;
    while (x != to.x || y != to.y) {
        plot(x, y);
        const std::int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// Writes spans, shape rows and thin lines into a surface, clipped to it
// wherever they may leave it.
class Raster {
public:
    explicit Raster(const SurfaceView& surface) : m_surface(surface) {}

    // Whether the box lies wholly in the surface, so that a shape over it
    // needs no clipping.
    bool holds(const PixelBox& box) const
    {
        return box.left >= 0 && box.top >= 0 && box.right <= m_surface.width && box.bottom <= m_surface.height;
    }

    // Columns x0 to x1 of row y, both included.
    void span(int y, std::int64_t x0, std::int64_t x1, std::uint32_t word, PenMode mode) const
    {
        if (y < 0 || y >= m_surface.height)
            return;
        x0 = std::max<std::int64_t>(x0, 0);
        x1 = std::min<std::int64_t>(x1, m_surface.width - 1);
        if (x0 <= x1)
            paintRun(m_surface.row(y) + x0, x1 - x0 + 1, word, mode);
    }

    // The rows of an outlined shape over `box`, row j of it given by
    // rowOf(j): over a box the surface holds, as nearly every phosphor dot
    // and slot is, without clipping (and without a test for empty rows,
    // whose runs all have no pixel)...
    template <typename RowOf>
    void shapeInside(const PixelBox& box, RowOf rowOf, const Inks& inks) const
    {
        for (int j = 0; j < box.height(); ++j)
            insideRow(m_surface.row(box.top + j) + box.left, rowOf(j), inks);
    }
    // ... and over any other box, clipped.
    template <typename RowOf>
    void shapeClipped(const PixelBox& box, RowOf rowOf, const Inks& inks) const
    {
        for (int y = std::max(box.top, 0); y < std::min(box.bottom, m_surface.height); ++y)
            clippedRow(y, box.left, rowOf(std::int64_t(y) - box.top), inks);
    }

    // One pixel wide, the end point excluded (see walkLine).
    void thinLine(Point from, Point to, std::uint32_t word, PenMode mode) const;

private:
    // A row wholly inside the surface; `p` points at the box's left edge.
    static void insideRow(std::uint32_t* p, const ShapeRow& row, const Inks& inks)
    {
        if (inks.mode == PenMode::Copy && inks.fill && row.innerRight - row.innerLeft < kShortRun) {
            // Fewer, longer runs: the brush simply goes over the pen, where
            // writing the interior twice costs less than the extra run.
            paintRun(p + row.left, row.right - row.left + 1, inks.pen, PenMode::Copy);
            paintRun(p + row.innerLeft, row.innerRight - row.innerLeft + 1, inks.brush, PenMode::Copy);
            return;
        }
        paintRun(p + row.left, row.innerLeft - row.left, inks.pen, inks.mode);
        if (inks.fill)
            paintRun(p + row.innerLeft, row.innerRight - row.innerLeft + 1, inks.brush, inks.mode);
        paintRun(p + row.innerRight + 1, row.right - row.innerRight, inks.pen, inks.mode);
    }
    // A row that the surface's edge may cut: each part clipped on its own.
    void clippedRow(int y, std::int64_t left, const ShapeRow& row, const Inks& inks) const;

    SurfaceView m_surface;
};

}  // namespace prismela
