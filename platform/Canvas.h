#pragma once
#include "Colour.h"
#include "Picture.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace prismela {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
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

// The one place that draws pixels. Shapes take bounding boxes whose right and
// bottom edges are excluded: Ellipse(10, 10, 20, 20) touches columns and rows
// 10 to 19. Outlines are drawn with the pen, interiors with the brush, and the
// two never share a pixel, so in XOR mode a black pen leaves the outline's
// pixels as they were and drawing a shape twice restores the surface.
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
    void Polygon(std::span<const Point> points);
    void MoveTo(int x, int y);
    // Draws from the pen position to (x, y), the end point excluded.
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

private:
    struct Span {
        int left;   // first pixel
        int right;  // last pixel
    };
    void spanWrite(int y, int x0, int x1, std::uint32_t word, PenMode mode);
    void plot(int x, int y, std::uint32_t word, PenMode mode);
    void shapeFromSpans(int top, std::span<const Span> rows);
    const std::vector<Span>& ellipseSpans(int width, int height);

    SurfaceView m_surface;
    Point m_penPos;

    // Scratch kept between calls so that drawing on a hot path does not allocate.
    std::vector<Span> m_ellipseRows;
    int m_ellipseW = -1;
    int m_ellipseH = -1;
    std::vector<Span> m_polygonRows;
    std::vector<double> m_crossings;
    std::vector<std::pair<int, int>> m_fillStack;
    struct RowSpan {
        int y;
        int left;
        int right;
    };
    std::vector<RowSpan> m_filled;
};

}  // namespace prismela
