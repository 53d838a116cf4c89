/*
 * Draws shapes, lines, pictures and fills straight into the 32-bit words of a surface. Ellipse and
 * Rectangle turn their box into one span a row and hand the list to shapeFromSpans; Polygon scans
 * its own interior, then draws its outline with LineTo. All of these write through spanWrite,
 * which does the clipping and applies the pen mode, while Draw, SetPixel and FloodFill check the
 * bounds themselves and overwrite. The row lists, crossings and fill stack are members reused from
 * call to call, so their contents last only until the next drawing call that needs them.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace prismela {

namespace {


// Lets callers give the two corners of a box in either order.
void normalise(int& a, int& b)
{
    if (a > b)
        std::swap(a, b);
}

}  // namespace

// Both x0 and x1 are drawn. Callers may pass spans partly or wholly off the surface, since
// clipping happens here, before any pointer is formed.
void Canvas::spanWrite(int y, int x0, int x1, std::uint32_t word, PenMode mode)
{
    if (y < 0 || y >= m_surface.height)
        return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, m_surface.width - 1);
    if (x0 > x1)
        return;
    std::uint32_t* p = m_surface.row(y) + x0;
    std::uint32_t* end = p + (x1 - x0 + 1);
    if (mode == PenMode::Copy) {
        std::fill(p, end, word);
    } else {
        // The top byte of `word` is the opaque mark; XOR only the colour.
        const std::uint32_t bits = word & 0xFFFFFFu;
        for (; p != end; ++p)
            *p ^= bits;
    }
}

void Canvas::plot(int x, int y, std::uint32_t word, PenMode mode)
{
    spanWrite(y, x, x, word, mode);
}

// Each row's span is split into its outline (pixels with a four-neighbour
// outside the shape) and its interior, so that pen and brush never meet.
void Canvas::shapeFromSpans(int top, std::span<const Span> rows)
{
    const std::uint32_t penWord = wordOf(pen.color);
    const std::uint32_t brushWord = wordOf(brush.color());
    const bool fill = brush.style() == BrushStyle::Solid;
    const int n = int(rows.size());
    for (int i = 0; i < n; ++i) {
        const int y = top + i;
        if (y < 0 || y >= m_surface.height)
            continue;
        const Span s = rows[i];
        if (s.left > s.right)
            continue;
        int innerLeft = s.left + 1;
        int innerRight = s.right - 1;
        // The first and last rows have no neighbour on one side, so they are all outline; the
        // inverted pair 1..0 says there is no interior and keeps the code from reading outside
        // `rows`.
        if (i == 0 || i == n - 1) {
            innerLeft = 1;
            innerRight = 0;
        } else {
            // A pixel is interior only if the rows above and below cover it too. In a 5 x 5
            // ellipse the rows are 1..3, 0..4, 0..4, 0..4, 1..3, so the second row has its
            // interior at 1..3 and its outline at 0 and 4. Neighbours are taken from the shape,
            // not the surface, so a shape cut by the surface's edge gets no outline along the cut.
            innerLeft = std::max({innerLeft, rows[i - 1].left, rows[i + 1].left});
            innerRight = std::min({innerRight, rows[i - 1].right, rows[i + 1].right});
        }
        if (innerLeft > innerRight) {
            spanWrite(y, s.left, s.right, penWord, pen.mode);
            continue;
        }
        spanWrite(y, s.left, innerLeft - 1, penWord, pen.mode);
        // The brush follows the pen's mode too; with a clear brush the interior keeps its pixels.
        if (fill)
            spanWrite(y, innerLeft, innerRight, brushWord, pen.mode);
        spanWrite(y, innerRight + 1, s.right, penWord, pen.mode);
    }
}

// The rows of an ellipse filling a w x h box: a pixel belongs to it when its
// centre lies inside the ellipse. Phosphor dots are all one size, so the last
// size is kept.
const std::vector<Canvas::Span>& Canvas::ellipseSpans(int w, int h)
{
    // The sizes start at -1, so the first call always computes. Both must be positive, which
    // Ellipse checks, or the division by `b` below would fail.
    if (w == m_ellipseW && h == m_ellipseH)
        return m_ellipseRows;
    m_ellipseW = w;
    m_ellipseH = h;
    m_ellipseRows.resize(std::size_t(h));
    const double a = w / 2.0;
    const double b = h / 2.0;
    for (int i = 0; i < h; ++i) {
        const double dy = (i + 0.5 - b) / b;
        // Half the ellipse's width at this row's centre line; the max keeps rounding from sending
        // a negative number to the square root.
        const double half = a * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        // Offsets from the box's left edge; symmetric about its middle.
        const int left = int(std::ceil(a - half - 0.5));
        // Column i has its centre at i + 0.5, hence the 0.5 taken off on both sides. With w = 2, a
        // row whose half-width is under 0.5 holds no centre and gives 1..0, an empty row.
        const int right = int(std::floor(a + half - 0.5));
        m_ellipseRows[std::size_t(i)] = left <= right ? Span{left, right} : Span{1, 0};
    }
    return m_ellipseRows;
}

void Canvas::Ellipse(int left, int top, int right, int bottom)
{
    normalise(left, right);
    normalise(top, bottom);
    const int w = right - left;
    const int h = bottom - top;
    if (w <= 0 || h <= 0)
        return;
    // Right and bottom are excluded, so a box ending at 0 is already off the surface. Leaving here
    // also spares the cached size.
    if (right <= 0 || bottom <= 0 || left >= m_surface.width || top >= m_surface.height)
        return;
    const std::vector<Span>& rel = ellipseSpans(w, h);
    // Shift the cached offsets to the box; empty rows stay empty.
    m_polygonRows.resize(rel.size());
    for (std::size_t i = 0; i < rel.size(); ++i) {
        const Span s = rel[i];
        m_polygonRows[i] = s.left <= s.right ? Span{s.left + left, s.right + left} : s;
    }
    shapeFromSpans(top, m_polygonRows);
}

void Canvas::Rectangle(int left, int top, int right, int bottom)
{
    normalise(left, right);
    normalise(top, bottom);
    if (right - left <= 0 || bottom - top <= 0)
        return;
    // The right edge is excluded, hence right - 1: a box from 0 to 4 gives spans 0..3.
    m_polygonRows.assign(std::size_t(bottom - top), Span{left, right - 1});
    shapeFromSpans(top, m_polygonRows);
}

// Takes only the brush's colour: a clear brush still paints, and an XOR pen does not matter.
void Canvas::FillRect(int left, int top, int right, int bottom)
{
    normalise(left, right);
    normalise(top, bottom);
    const std::uint32_t word = wordOf(brush.color());
    for (int y = std::max(top, 0); y < std::min(bottom, m_surface.height); ++y)
        spanWrite(y, left, right - 1, word, PenMode::Copy);
}

void Canvas::MoveTo(int x, int y)
{
    m_penPos = {x, y};
}

void Canvas::LineTo(int x, int y)
{
    const std::uint32_t word = wordOf(pen.color);
    // The pen is a square around the point; an even width puts its extra pixel right and below.
    // Width 4 gives half = 1 and extra = 2, so columns px - 1 to px + 2.
    const int half = (std::max(pen.width, 1) - 1) / 2;
    const int extra = std::max(pen.width, 1) - 1 - half;
    auto stamp = [&](int px, int py) {
        for (int sy = py - half; sy <= py + extra; ++sy)
            spanWrite(sy, px - half, px + extra, word, pen.mode);
    };
    int x0 = m_penPos.x;
    int y0 = m_penPos.y;
    const int dx = std::abs(x - x0);
    const int dy = -std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1;
    const int sy = y0 < y ? 1 : -1;
    // Bresenham's line with `dy` kept negative, so one error term serves every direction. From (0,
    // 0) to (3, 1) it starts at 2 and stamps (0, 0), (1, 0) and (2, 1), stopping before the end
    // point.
    int err = dx + dy;
    while (x0 != x || y0 != y) {
        stamp(x0, y0);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    m_penPos = {x, y};
}

void Canvas::Polygon(std::span<const Point> points)
{
    if (points.size() < 2)
        return;
    // Interior: pixel centres inside the polygon (even-odd), row by row.
    if (brush.style() == BrushStyle::Solid && points.size() >= 3) {
        int top = points[0].y;
        int bottom = points[0].y;
        for (const Point& p : points) {
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        top = std::max(top, 0);
        bottom = std::min(bottom, m_surface.height);
        const std::uint32_t word = wordOf(brush.color());
        const std::size_t n = points.size();
        for (int y = top; y < bottom; ++y) {
            const double cy = y + 0.5;
            m_crossings.clear();
            for (std::size_t i = 0; i < n; ++i) {
                const Point a = points[i];
                const Point b = points[(i + 1) % n];
                // Skips edges that do not cross this row's centre line. Horizontal edges always
                // end here, so the division below never has a zero divisor. A closed path crosses
                // the line an even number of times, so the sorted crossings pair up.
                if ((a.y <= cy) == (b.y <= cy))
                    continue;
                m_crossings.push_back(a.x + (cy - a.y) * double(b.x - a.x) / double(b.y - a.y));
            }
            std::sort(m_crossings.begin(), m_crossings.end());
            for (std::size_t k = 0; k + 1 < m_crossings.size(); k += 2) {
                // A centre on the left crossing is in, one on the right crossing is out, so
                // polygons sharing an edge do not both fill its pixels. For corners (0, 0), (4,
                // 0), (0, 4), row 0 crosses at 0 and 3.5 and fills columns 0 to 2.
                const int x0 = int(std::ceil(m_crossings[k] - 0.5));
                const int x1 = int(std::ceil(m_crossings[k + 1] - 0.5)) - 1;
                spanWrite(y, x0, x1, word, pen.mode);
            }
        }
    }
    // Outline: the closed path of lines through every corner.
    const Point saved = m_penPos;
    MoveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i)
        LineTo(points[i].x, points[i].y);
    LineTo(points[0].x, points[0].y);
    // The outline moved the pen position; the caller gets back the one it had.
    m_penPos = saved;
}

void Canvas::Draw(int x, int y, const Picture& picture)
{
    const int x0 = std::max(x, 0);
    const int x1 = std::min(x + picture.width(), m_surface.width);
    if (x0 >= x1)
        return;
    for (int py = std::max(y, 0); py < std::min(y + picture.height(), m_surface.height); ++py) {
        // Skips the source columns cut off at the left: with x = -3, copying starts at the
        // picture's column 3.
        const std::uint32_t* src = picture.row(py - y) + (x0 - x);
        std::copy(src, src + (x1 - x0), m_surface.row(py) + x0);
    }
}

TColor Canvas::Pixel(int x, int y) const
{
    // Real colours come back with a clear top byte, so none can be mistaken for clInvalid.
    if (!m_surface.contains(x, y))
        return clInvalid;
    return colourOf(m_surface.row(y)[x]);
}

void Canvas::SetPixel(int x, int y, TColor c)
{
    if (m_surface.contains(x, y))
        m_surface.row(y)[x] = wordOf(c);
}

namespace {

// Span fill with an explicit stack: fills the run around each seed, then
// pushes one seed for every run of fillable pixels above and below it.
template <typename Fillable, typename OnSpan>
void spanFill(const SurfaceView& s, int x, int y, std::uint32_t write, Fillable fillable, OnSpan onSpan,
              std::vector<std::pair<int, int>>& stack)
{
    stack.clear();
    stack.emplace_back(x, y);
    while (!stack.empty()) {
        const auto [sx, sy] = stack.back();
        stack.pop_back();
        std::uint32_t* row = s.row(sy);
        // A seed may have been covered by another run since it was pushed. This test also ends the
        // fill, so `fillable` must refuse the word being written, or the loop would never finish.
        if (!fillable(row[sx]))
            continue;
        int left = sx;
        while (left > 0 && fillable(row[left - 1]))
            --left;
        int right = sx;
        while (right + 1 < s.width && fillable(row[right + 1]))
            ++right;
        std::fill(row + left, row + right + 1, write);
        onSpan(sy, left, right);
        for (const int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= s.height)
                continue;
            const std::uint32_t* next = s.row(ny);
            bool inRun = false;
            // Looks only straight above and below the run, which keeps the fill four-connected. If
            // columns 2, 3 and 5 are fillable, seeds go in at 2 and 5; each run is widened to its
            // full length when popped.
            for (int i = left; i <= right; ++i) {
                if (fillable(next[i])) {
                    if (!inRun)
                        stack.emplace_back(i, ny);
                    inRun = true;
                } else {
                    inRun = false;
                }
            }
        }
    }
}

}  // namespace

void Canvas::FloodFill(int x, int y, TColor color, FillStyle style)
{
    if (!m_surface.contains(x, y) || brush.style() == BrushStyle::Clear)
        return;
    const std::uint32_t fill = wordOf(brush.color());
    const std::uint32_t seed = m_surface.row(y)[x];
    if (style == FillStyle::Surface) {
        const std::uint32_t target = wordOf(color);
        // When the target is already the brush's colour, written pixels would stay fillable and
        // spanFill would not end.
        if (seed != target || target == fill)
            return;
        spanFill(m_surface, x, y, fill, [target](std::uint32_t w) { return w == target; },
                 [](int, int, int) {}, m_fillStack);
        return;
    }
    const std::uint32_t border = color & 0xFFFFFFu;
    if (colourOf(seed) == border)
        return;
    // A border fill must also cross pixels that already have the brush colour,
    // so the region is first written with the colour and a clear top byte,
    // a word no pixel at rest holds, then made opaque span by span.
    const std::uint32_t mark = fill & 0xFFFFFFu;
    // With a red brush, `fill` is 0xFF0000FF and `mark` 0x000000FF: pixels already red still
    // differ from the mark and are crossed, while those just written are not visited again.
    m_filled.clear();
    spanFill(m_surface, x, y, mark,
             [border, mark](std::uint32_t w) { return (w & 0xFFFFFFu) != border && w != mark; },
             [this](int row, int left, int right) { m_filled.push_back({row, left, right}); }, m_fillStack);
    // Every marked span was recorded, so this restores the 0xFF top byte on all of them; Surface
    // fills compare whole words and would miss a pixel left marked.
    for (const RowSpan& s : m_filled)
        std::fill(m_surface.row(s.y) + s.left, m_surface.row(s.y) + s.right + 1, fill);
}

}  // namespace prismela
