/*
 * Clips drawing calls to a surface of 32-bit words and records the box each may have touched. The
 * shape, line and fill calls turn pen and brush colours into words, grow m_drawn, and leave the
 * pixels to the raster, coverage and fill helpers. Work whose pixels could overlap is gathered in
 * a coverage first, so that XOR does not undo itself. The helpers' working memory lives in one
 * Scratch, made on first use and kept for later calls.
 */
#include "core/Canvas.h"

#include "core/detail/FloodFill.h"
#include "core/detail/Raster.h"
#include "core/detail/Shapes.h"

#include <algorithm>

namespace prismela {

struct Canvas::Scratch {
    EllipseRows ellipse;
    PolygonScan polygon;
    Coverage coverage;
    FillScratch fill;
};

namespace {

void normalise(int& a, int& b)
{
    // Equal edges stay equal: callers see them as an empty box.
    if (a > b)
        std::swap(a, b);
}

Inks inksOf(const Pen& pen, const Brush& brush)
{
    return {wordOf(pen.color), wordOf(brush.color()), brush.style() == BrushStyle::Solid, pen.mode};
}

}  // namespace

// These stand below Scratch's definition because m_scratch is a unique_ptr to a type the header
// only declares, and destroying it needs the complete type.
Canvas::Canvas() = default;
Canvas::Canvas(SurfaceView surface) : m_surface(surface) {}
Canvas::Canvas(Picture& picture) : m_surface(picture.view()) {}
Canvas::~Canvas() = default;

Canvas::Scratch& Canvas::scratch()
{
    if (!m_scratch)
        m_scratch = std::make_unique<Scratch>();
    return *m_scratch;
}

// ---------------------------------------------------------------- shapes

template <typename RowOf>
void Canvas::drawOutlined(const PixelBox& box, RowOf rowOf)
{
    const Raster raster(m_surface);
    const Inks inks = inksOf(pen, brush);
    if (raster.holds(box)) {
        // extend makes no test for emptiness, so callers must have turned away boxes without width
        // or height, as Ellipse and Rectangle do.
        m_drawn.extend(box);
        raster.shapeInside(box, rowOf, inks);
        return;
    }
    noteDrawn(box.left, box.top, box.right, box.bottom);
    raster.shapeClipped(box, rowOf, inks);
}

void Canvas::Ellipse(int left, int top, int right, int bottom)
{
    normalise(left, right);
    normalise(top, bottom);
    // Widened before subtracting: edges at -2,000,000,000 and 2,000,000,000 lie further apart than
    // an int can hold.
    const std::int64_t w = std::int64_t(right) - left;
    const std::int64_t h = std::int64_t(bottom) - top;
    // An ellipse wholly off the surface leaves before its rows are prepared. Right edges are
    // excluded, so right == 0 means the last column is -1.
    if (w <= 0 || h <= 0 || std::max(top, 0) >= std::min(bottom, m_surface.height) || right <= 0 ||
        left >= m_surface.width)
        return;
    EllipseRows& rows = scratch().ellipse;
    rows.prepare(w, h);
    // Kept rows are read straight, with no test a row: the phosphor dots' path.
    if (const ShapeRow* kept = rows.kept())
        drawOutlined({left, top, right, bottom}, [kept](std::int64_t j) { return kept[j]; });
    else
        drawOutlined({left, top, right, bottom}, [&rows](std::int64_t j) { return rows.row(j); });
}

void Canvas::Rectangle(int left, int top, int right, int bottom)
{
    normalise(left, right);
    normalise(top, bottom);
    const std::int64_t w = std::int64_t(right) - left;
    if (w <= 0 || bottom <= top)
        return;
    // Bounds are inclusive and relative to the box, so 1 to 0 is an empty interior. Rectangle(10,
    // 10, 15, 14) has w = 5 and last = 3: rows 0 and 3 are all pen, rows 1 and 2 have pen at
    // columns 0 and 4 and brush from 1 to 3.
    const ShapeRow edge = ShapeRow::withInterior(0, w - 1, 1, 0);
    const ShapeRow middle = ShapeRow::withInterior(0, w - 1, 1, w - 2);
    const std::int64_t last = std::int64_t(bottom) - top - 1;
    drawOutlined({left, top, right, bottom},
                 [&](std::int64_t j) { return j == 0 || j == last ? edge : middle; });
}

void Canvas::FillRect(int left, int top, int right, int bottom)
{
    normalise(left, right);
    normalise(top, bottom);
    noteDrawn(left, top, right, bottom);
    const Raster raster(m_surface);
    // Only the brush's colour is read: its style and the pen's mode play no part here.
    const std::uint32_t word = wordOf(brush.color());
    for (int y = std::max(top, 0); y < std::min(bottom, m_surface.height); ++y)
        raster.span(y, left, std::int64_t(right) - 1, word, PenMode::Copy);
}

void Canvas::noteDrawn(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
{
    // A box beside the surface needs no test of its own: columns -20 to -5 become 0 to -5, an
    // empty box that unite ignores.
    m_drawn.unite({int(std::max<std::int64_t>(left, 0)), int(std::max<std::int64_t>(top, 0)),
                   int(std::min<std::int64_t>(right, m_surface.width)),
                   int(std::min<std::int64_t>(bottom, m_surface.height))});
}

void Canvas::Polygon(std::span<const Point> points)
{
    if (points.size() < 2)
        return;
    const bool fill = brush.style() == BrushStyle::Solid;
    // The index wraps to close the path: with four points, the edge from corner 3 ends at corner 4
    // % 4 = 0.
    const auto corner = [&points](std::size_t i) { return points[i % points.size()]; };
    const PixelBox reach = reachOf(points, pen.width, m_surface.width, m_surface.height);
    m_drawn.unite(reach);
    const Raster raster(m_surface);
    Scratch& s = scratch();
    if (pen.mode == PenMode::Copy && pen.width <= 1) {
        // A pixel written twice in copy mode keeps the last colour: the
        // interior goes straight to the surface, the outline over it.
        if (fill) {
            const std::uint32_t word = wordOf(brush.color());
            s.polygon.forEachSpan(points, m_surface.height, [&](int y, std::int64_t x0, std::int64_t x1) {
                raster.span(y, x0, x1, word, PenMode::Copy);
            });
        }
        const std::uint32_t word = wordOf(pen.color);
        for (std::size_t i = 0; i < points.size(); ++i)
            raster.thinLine(corner(i), corner(i + 1), word, PenMode::Copy);
        return;
    }
    // From here the order matters: start, then the marks, then draw, which alone writes the
    // surface. Writing the interior and lines directly in XOR would flip shared pixels twice.
    if (!s.coverage.start(reach))
        return;
    if (fill)
        s.polygon.forEachSpan(points, m_surface.height, [&](int y, std::int64_t x0, std::int64_t x1) {
            s.coverage.mark(y, x0, x1, Coverage::ByBrush);
        });
    for (std::size_t i = 0; i < points.size(); ++i)
        s.coverage.markLine(corner(i), corner(i + 1), pen.width);
    s.coverage.draw(raster, wordOf(brush.color()), wordOf(pen.color), pen.mode);
}

// ---------------------------------------------------------------- lines

void Canvas::MoveTo(int x, int y)
{
    m_penPos = {x, y};
}

void Canvas::LineTo(int x, int y)
{
    const Point from = m_penPos;
    const Point to{x, y};
    // The pen moves before anything can return, so a path goes on from the right point even when
    // this stretch draws nothing.
    m_penPos = to;
    const Point ends[] = {from, to};
    const PixelBox reach = reachOf(ends, pen.width, m_surface.width, m_surface.height);
    m_drawn.unite(reach);
    const Raster raster(m_surface);
    if (pen.width <= 1) {
        raster.thinLine(from, to, wordOf(pen.color), pen.mode);
        return;
    }
    // Wide stamps overlap; through the coverage each pixel is written once.
    Coverage& coverage = scratch().coverage;
    if (!coverage.start(reach))
        return;
    coverage.markLine(from, to, pen.width);
    coverage.draw(raster, wordOf(brush.color()), wordOf(pen.color), pen.mode);
}

// ---------------------------------------------------------------- pictures and pixels

void Canvas::Draw(int x, int y, const Picture& picture)
{
    // For x = -3, a picture 10 wide and a surface 5 wide, x0 is 0 and x1 is min(7, 5) = 5: the
    // copy takes picture columns 3 to 7. The sums are 64-bit because x plus the width may pass the
    // int range.
    const std::int64_t x0 = std::max<std::int64_t>(x, 0);
    const std::int64_t x1 = std::min<std::int64_t>(std::int64_t(x) + picture.width(), m_surface.width);
    const std::int64_t y0 = std::max<std::int64_t>(y, 0);
    const std::int64_t y1 = std::min<std::int64_t>(std::int64_t(y) + picture.height(), m_surface.height);
    noteDrawn(x0, y0, x1, y1);
    for (std::int64_t py = y0; py < y1 && x0 < x1; ++py) {
        const std::uint32_t* src = picture.row(int(py - y)) + (x0 - x);
        std::copy(src, src + (x1 - x0), m_surface.row(int(py)) + x0);
    }
}

TColor Canvas::Pixel(int x, int y) const
{
    if (!m_surface.contains(x, y))
        return clInvalid;
    // colourOf clears the top byte, so no stored pixel can read as clInvalid.
    return colourOf(m_surface.row(y)[x]);
}

void Canvas::SetPixel(int x, int y, TColor c)
{
    if (!m_surface.contains(x, y))
        return;
    m_surface.row(y)[x] = wordOf(c);
    noteDrawn(x, y, x + 1, y + 1);
}

// ---------------------------------------------------------------- flood fill

void Canvas::FloodFill(int x, int y, TColor color, std::vector<FilledRun>& painted)
{
    surfaceFill(x, y, color, &painted);
}

void Canvas::FloodFill(int x, int y, TColor color, FillStyle style)
{
    if (style == FillStyle::Surface) {
        surfaceFill(x, y, color, nullptr);
        return;
    }
    if (!m_surface.contains(x, y) || brush.style() == BrushStyle::Clear)
        return;
    // Whole words are compared, top byte included, which relies on surface pixels being opaque:
    // clRed becomes 0xFFFF0000.
    const std::uint32_t border = wordOf(color);
    if (m_surface.row(y)[x] == border)
        return;
    m_drawn.unite(fillToBorder(m_surface, scratch().fill, x, y, border, wordOf(brush.color())));
}

void Canvas::surfaceFill(int x, int y, TColor color, std::vector<FilledRun>* painted)
{
    if (!m_surface.contains(x, y) || brush.style() == BrushStyle::Clear)
        return;
    const std::uint32_t fill = wordOf(brush.color());
    const std::uint32_t target = wordOf(color);
    // With equal colours no pixel would change, and the runs in painted would break their promise
    // that each pixel went from one colour to the other.
    if (m_surface.row(y)[x] != target || target == fill)
        return;
    m_drawn.unite(fillSurface(m_surface, scratch().fill, x, y, target, fill, painted));
}

}  // namespace prismela
