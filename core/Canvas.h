#pragma once
#include "Colour.h"
#include "Picture.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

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

namespace detail {
// A run of row `y` still to explore, next to a run of row y - dy already filled.
struct FillSegment {
    int y;
    int left;
    int right;
    int dy;
};
// One bit a pixel: the pixels a border fill has written. Only those that had
// the brush colour before need it; the others the fill tells by their colour.
class FillMarks {
public:
    void prepare(int width, int height);
    void set(int y, int left, int right);
    bool test(int y, int x) const { return (m_bits[row(y) + std::size_t(x >> 6)] >> (x & 63)) & 1u; }
    // Pixels x to x + 15, all within the row, all marked.
    bool all16(int y, int x) const { return run(y, x, 16) == 0xFFFF; }
    // Pixels x to x + count - 1, count at most 16, all within the row, none marked.
    bool noneMarked(int y, int x, int count) const { return run(y, x, count) == 0; }
    // Clears what was marked since the last clear: a box of rows and words.
    void clear();

private:
    // The marks of pixels x to x + count - 1, in the low bits.
    std::uint32_t run(int y, int x, int count) const;
    std::size_t row(int y) const { return std::size_t(y) * std::size_t(m_wordsPerRow); }
    std::vector<std::uint64_t> m_bits;
    int m_wordsPerRow = 0;
    int m_height = 0;
    int m_top = 0;
    int m_bottom = -1;
    int m_firstWord = 0;
    int m_lastWord = -1;
};
}  // namespace detail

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

// The one place that draws pixels. Shapes take bounding boxes whose right and
// bottom edges are excluded: Ellipse(10, 10, 20, 20) touches columns and rows
// 10 to 19. Outlines are drawn with the pen, interiors with the brush, and the
// two never share a pixel, so in XOR mode a black pen leaves the outline's
// pixels as they were and drawing a shape twice restores the surface. Shape
// outlines are one pixel wide whatever the pen's width; lines use the width.
class Canvas {
public:
    Canvas() = default;
    explicit Canvas(SurfaceView surface) : m_surface(surface) {}
    explicit Canvas(Picture& picture) : m_surface(picture.view()) {}

    // A panel that resizes points its canvas at its new pixels.
    void setSurface(SurfaceView surface) { m_surface = surface; }
    const SurfaceView& surface() const { return m_surface; }
    int width() const { return m_surface.width; }
    int height() const { return m_surface.height; }

    Pen pen;
    Brush brush;

    void Ellipse(int left, int top, int right, int bottom);
    void Rectangle(int left, int top, int right, int bottom);
    // The brush alone over the box, no outline: how a panel clears itself.
    void FillRect(int left, int top, int right, int bottom);
    // Interior: the pixels whose corner points (x, y) lie inside (even-odd
    // rule; left and top edges in, right and bottom out), so that the fill
    // meets the outline, the closed path of lines through the corners. Each
    // pixel is written once, the outline's over the interior's. The pen
    // position is kept.
    void Polygon(std::span<const Point> points);
    void MoveTo(int x, int y);
    // Draws from the pen position to (x, y), the end point excluded, so that
    // the joints of a path drawn in XOR are not undone. A wide pen is a square
    // of its width around each pixel of the line.
    void LineTo(int x, int y);
    Point PenPos() const { return m_penPos; }
    // Copies the picture with its top-left corner at (x, y), unscaled, clipped.
    void Draw(int x, int y, const Picture& picture);

    // clInvalid outside the surface.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor c);

    // Four-connected and iterative. Border: every pixel reachable from the seed
    // without crossing `color` takes the brush colour, including pixels that had
    // it already. Surface: the region of pixels of `color` around the seed.
    // Nothing happens for a seed outside the surface, a border fill seeded on
    // the border colour, or a surface fill whose colour is the brush's.
    void FloodFill(int x, int y, TColor color, FillStyle style);
    // A surface fill that also adds each run it paints to `painted`: every
    // pixel of them went from `color` to the brush colour.
    void FloodFill(int x, int y, TColor color, std::vector<FilledRun>& painted);

    // The box around every pixel drawn since the last call, within the
    // surface; empty when nothing was drawn. What shows the surface takes it
    // to repaint that part alone.
    PixelBox takeDrawnBox() { return std::exchange(m_drawn, PixelBox{}); }
    // For code that writes the surface's words itself (the bitmap decoder).
    void noteDrawn(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);

private:
    void surfaceFill(int x, int y, TColor color, std::vector<FilledRun>* painted);

    // One row of an outlined shape, as offsets from the box's left edge: the
    // pen draws left..right except innerLeft..innerRight, which the brush fills.
    struct ShapeRow {
        std::int64_t left = 1;
        std::int64_t right = 0;  // left > right: the row is empty
        std::int64_t innerLeft = 1;
        std::int64_t innerRight = 0;
    };
    // Pixels of the outline are those with a four-neighbour outside the shape.
    static ShapeRow outlined(ShapeRow above, ShapeRow row, ShapeRow below);
    static ShapeRow withInterior(std::int64_t left, std::int64_t right, std::int64_t innerLeft, std::int64_t innerRight);
    static ShapeRow ellipseSpan(std::int64_t width, std::int64_t height, std::int64_t row);
    void writeSpan(int y, std::int64_t x0, std::int64_t x1, std::uint32_t word, PenMode mode);
    // The words a shape is drawn with, read once a shape.
    struct Inks {
        std::uint32_t pen;
        std::uint32_t brush;
        bool fill;
        PenMode mode;
    };
    Inks inks() const;
    void writeShapeRow(int y, std::int64_t left, const ShapeRow& row, const Inks& inks);
    static void writeInsideRow(std::uint32_t* p, const ShapeRow& row, const Inks& inks);
    bool boxInside(int left, int top, int right, int bottom) const;
    // The part of the surface that the points, with the pen's stamp around
    // them, can reach.
    PixelBox reachOf(std::span<const Point> points) const;
    bool startCoverage(const PixelBox& reach);
    void markLine(Point from, Point to);
    void drawCoverage();
    void drawThinLine(Point from, Point to, std::uint32_t word, PenMode mode);

    // A polygon's edge walked down its rows in integers: on the current row
    // it crosses at x - rest / dy, with 0 <= rest < dy, x the first pixel
    // of the interior at or right of it.
    struct PolygonEdge {
        int firstRow;
        int endRow;  // excluded
        std::int64_t x;
        std::int64_t rest;
        std::int64_t dy;
        std::int64_t stepX;     // floor(dx / dy)
        std::int64_t stepRest;  // dx - stepX * dy
        void step();
    };
    // Calls span(y, x0, x1) for each run of the interior, rows within the
    // surface, columns unclipped.
    template <typename Span>
    void forEachInteriorSpan(std::span<const Point> points, Span span);

    SurfaceView m_surface;
    Point m_penPos;
    PixelBox m_drawn;

    // Scratch kept between calls so that drawing on a hot path does not
    // allocate: the rows of the last ellipse size (phosphor dots are all one
    // size), the pixels a polygon or a wide line covers, the fill's stack.
    std::vector<ShapeRow> m_ellipseRows;
    std::int64_t m_ellipseW = -1;
    std::int64_t m_ellipseH = -1;
    std::vector<PolygonEdge> m_edges;
    std::vector<std::int64_t> m_crossings;
    // Which pixels of a box a shape covers, and with what, so that each is
    // written once: a polygon's outline and fill, a wide line's stamps.
    struct Coverage {
        enum : std::uint8_t { None, ByBrush, ByPen };
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> cells;

        void reset(int left, int top, int right, int bottom);  // right, bottom excluded
        // The pen wins over the brush where both cover a pixel.
        void mark(int y, std::int64_t x0, std::int64_t x1, std::uint8_t by);
    } m_coverage;
    std::vector<detail::FillSegment> m_fillStack;
    detail::FillMarks m_fillMarks;
};

}  // namespace prismela
