#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace prismela {

namespace {

// Four words at a time, in the compiler's generic vectors (SSE2 on x86-64,
// NEON on ARM): a comparison gives a lane of all ones where it holds.
using Quad = std::uint32_t __attribute__((vector_size(16)));
using QuadMask = std::int32_t __attribute__((vector_size(16)));
using QuadHalves = std::uint64_t __attribute__((vector_size(16)));

// Ellipse sizes up to this many rows keep their rows between calls.
constexpr std::int64_t kCachedEllipseRows = 1024;

void normalise(int& a, int& b)
{
    if (a > b)
        std::swap(a, b);
}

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

// A polygon's row nearly always has two crossings: those few by insertion,
// without the set-up of a general sort.
void sortCrossings(std::vector<std::int64_t>& values)
{
    if (values.size() > 8) {
        std::sort(values.begin(), values.end());
        return;
    }
    for (std::size_t i = 1; i < values.size(); ++i) {
        const std::int64_t v = values[i];
        std::size_t j = i;
        for (; j > 0 && values[j - 1] > v; --j)
            values[j] = values[j - 1];
        values[j] = v;
    }
}

// A wide pen is a square of `width` pixels, centred on the line's pixel
// (one pixel further right and down for even widths).
struct Stamp {
    int before;
    int after;
    explicit Stamp(int width) : before((std::max(width, 1) - 1) / 2), after(std::max(width, 1) - 1 - before) {}
};

// ---------------------------------------------------------------- writing

// The short runs of dots and slots, written with few branches: up to eight
// words as two overlapping blocks of four, up to three as three words.
constexpr std::int64_t kShortRun = 8;

void copyShortRun(std::uint32_t* p, std::int64_t n, std::uint32_t word)
{
    if (n >= 4) {
        const Quad q = {word, word, word, word};
        std::memcpy(p, &q, sizeof q);
        std::memcpy(p + n - 4, &q, sizeof q);
    } else if (n > 0) {
        p[0] = word;
        p[n >> 1] = word;
        p[n - 1] = word;
    }
}

void paintRun(std::uint32_t* p, std::int64_t n, std::uint32_t word, PenMode mode)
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

}  // namespace

void Canvas::writeSpan(int y, std::int64_t x0, std::int64_t x1, std::uint32_t word, PenMode mode)
{
    if (y < 0 || y >= m_surface.height)
        return;
    x0 = std::max<std::int64_t>(x0, 0);
    x1 = std::min<std::int64_t>(x1, m_surface.width - 1);
    if (x0 <= x1)
        paintRun(m_surface.row(y) + x0, x1 - x0 + 1, word, mode);
}

Canvas::ShapeRow Canvas::outlined(ShapeRow above, ShapeRow row, ShapeRow below)
{
    // Offsets are never negative, so an empty neighbour row ({1, 0}) leaves
    // no interior.
    return withInterior(row.left, row.right, std::max({row.left + 1, above.left, below.left}),
                        std::min({row.right - 1, above.right, below.right}));
}

Canvas::ShapeRow Canvas::withInterior(std::int64_t left, std::int64_t right, std::int64_t innerLeft,
                                      std::int64_t innerRight)
{
    // No interior: the whole row is outline, the interior an empty run at its end.
    if (innerLeft > innerRight)
        return {left, right, right + 1, right};
    return {left, right, innerLeft, innerRight};
}

Canvas::Inks Canvas::inks() const
{
    return {wordOf(pen.color), wordOf(brush.color()), brush.style() == BrushStyle::Solid, pen.mode};
}

// A row that the surface's edge may cut: each part clipped on its own.
void Canvas::writeShapeRow(int y, std::int64_t left, const ShapeRow& row, const Inks& inks)
{
    if (row.left > row.right)
        return;
    writeSpan(y, left + row.left, left + row.innerLeft - 1, inks.pen, inks.mode);
    if (inks.fill)
        writeSpan(y, left + row.innerLeft, left + row.innerRight, inks.brush, inks.mode);
    writeSpan(y, left + row.innerRight + 1, left + row.right, inks.pen, inks.mode);
}

// A row that lies wholly inside the surface, as nearly every phosphor dot
// and slot does; `p` points at the box's left edge.
void Canvas::writeInsideRow(std::uint32_t* p, const ShapeRow& row, const Inks& inks)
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

// ---------------------------------------------------------------- shapes

// Row `j` of the ellipse inscribed in a w x h box: the pixels whose centres
// lie inside it, found in exact integer arithmetic so that the shape is
// symmetric. With dx = 2i + 1 - w and dy = 2j + 1 - h, pixel i belongs when
// dx² h² + dy² w² <= w² h².
Canvas::ShapeRow Canvas::ellipseSpan(std::int64_t w, std::int64_t h, std::int64_t j)
{
    if (j < 0 || j >= h)
        return {};
    using Wide = unsigned __int128;
    const std::int64_t dy = std::abs(2 * j + 1 - h);
    const Wide limit = Wide(w) * Wide(w) * (Wide(h) * Wide(h) - Wide(dy) * Wide(dy));
    const Wide h2 = Wide(h) * Wide(h);
    // The largest |dx| allowed, estimated in floating point, then made exact.
    const long double estimate = std::floor(w * std::sqrt((long double)(h - dy) * (long double)(h + dy)) / h);
    std::int64_t m = std::clamp<std::int64_t>(std::int64_t(estimate), 0, w - 1);
    while (m > 0 && Wide(m) * Wide(m) * h2 > limit)
        --m;
    while (m + 1 < w && Wide(m + 1) * Wide(m + 1) * h2 <= limit)
        ++m;
    ShapeRow row;
    row.left = (w - m) / 2;
    row.right = (w - 1 + m) / 2;
    return row;
}

void Canvas::Ellipse(int left, int top, int right, int bottom)
{
    normalise(left, right);
    normalise(top, bottom);
    const std::int64_t w = std::int64_t(right) - left;
    const std::int64_t h = std::int64_t(bottom) - top;
    const int y0 = std::max(top, 0);
    const int y1 = std::min(bottom, m_surface.height);
    if (w <= 0 || h <= 0 || y0 >= y1 || right <= 0 || left >= m_surface.width)
        return;
    const bool cached = h <= kCachedEllipseRows;
    if (cached && (w != m_ellipseW || h != m_ellipseH)) {
        m_ellipseW = w;
        m_ellipseH = h;
        m_ellipseRows.resize(std::size_t(h));
        for (std::int64_t j = 0; j < h; ++j)
            m_ellipseRows[std::size_t(j)] = ellipseSpan(w, h, j);
        // Outline from the spans alone, the rows above and below included.
        ShapeRow above;
        for (std::int64_t j = 0; j < h; ++j) {
            const ShapeRow row = m_ellipseRows[std::size_t(j)];
            const ShapeRow below = j + 1 < h ? m_ellipseRows[std::size_t(j + 1)] : ShapeRow{};
            m_ellipseRows[std::size_t(j)] = outlined(above, row, below);
            above = row;
        }
    }
    const Inks ink = inks();
    if (cached && boxInside(left, top, right, bottom)) {
        m_drawn.extend({left, top, right, bottom});
        for (int j = 0; j < int(h); ++j) {
            const ShapeRow& row = m_ellipseRows[std::size_t(j)];
            if (row.left <= row.right)
                writeInsideRow(m_surface.row(top + j) + left, row, ink);
        }
        return;
    }
    noteDrawn(left, top, right, bottom);
    for (int y = y0; y < y1; ++y) {
        const std::int64_t j = std::int64_t(y) - top;
        const ShapeRow row = cached ? m_ellipseRows[std::size_t(j)]
                                    : outlined(ellipseSpan(w, h, j - 1), ellipseSpan(w, h, j), ellipseSpan(w, h, j + 1));
        writeShapeRow(y, left, row, ink);
    }
}

bool Canvas::boxInside(int left, int top, int right, int bottom) const
{
    return left >= 0 && top >= 0 && right <= m_surface.width && bottom <= m_surface.height;
}

void Canvas::Rectangle(int left, int top, int right, int bottom)
{
    normalise(left, right);
    normalise(top, bottom);
    const std::int64_t w = std::int64_t(right) - left;
    if (w <= 0 || bottom <= top)
        return;
    const ShapeRow edge = withInterior(0, w - 1, 1, 0);
    const ShapeRow middle = withInterior(0, w - 1, 1, w - 2);
    const Inks ink = inks();
    if (boxInside(left, top, right, bottom)) {
        m_drawn.extend({left, top, right, bottom});
        for (int y = top; y < bottom; ++y)
            writeInsideRow(m_surface.row(y) + left, y == top || y == bottom - 1 ? edge : middle, ink);
        return;
    }
    noteDrawn(left, top, right, bottom);
    for (int y = std::max(top, 0); y < std::min(bottom, m_surface.height); ++y)
        writeShapeRow(y, left, y == top || y == bottom - 1 ? edge : middle, ink);
}

void Canvas::FillRect(int left, int top, int right, int bottom)
{
    normalise(left, right);
    normalise(top, bottom);
    noteDrawn(left, top, right, bottom);
    const std::uint32_t word = wordOf(brush.color());
    for (int y = std::max(top, 0); y < std::min(bottom, m_surface.height); ++y)
        writeSpan(y, left, std::int64_t(right) - 1, word, PenMode::Copy);
}

void Canvas::noteDrawn(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
{
    m_drawn.unite({int(std::max<std::int64_t>(left, 0)), int(std::max<std::int64_t>(top, 0)),
                   int(std::min<std::int64_t>(right, m_surface.width)),
                   int(std::min<std::int64_t>(bottom, m_surface.height))});
}

// ---------------------------------------------------------------- coverage

void Canvas::Coverage::reset(int l, int t, int r, int b)
{
    left = l;
    top = t;
    width = std::max(r - l, 0);
    height = std::max(b - t, 0);
    cells.assign(std::size_t(width) * std::size_t(height), None);
}

void Canvas::Coverage::mark(int y, std::int64_t x0, std::int64_t x1, std::uint8_t by)
{
    const std::int64_t row = std::int64_t(y) - top;
    x0 = std::max<std::int64_t>(x0 - left, 0);
    x1 = std::min<std::int64_t>(x1 - left, width - 1);
    if (row < 0 || row >= height || x0 > x1)
        return;
    std::uint8_t* p = cells.data() + row * width;
    for (std::int64_t x = x0; x <= x1; ++x)
        p[x] = std::max(p[x], by);
}

void Canvas::markLine(Point from, Point to)
{
    const Stamp stamp(pen.width);
    walkLine(from, to, [&](std::int64_t x, std::int64_t y) {
        for (std::int64_t sy = y - stamp.before; sy <= y + stamp.after; ++sy)
            if (sy >= m_coverage.top && sy < m_coverage.top + m_coverage.height)
                m_coverage.mark(int(sy), x - stamp.before, x + stamp.after, Coverage::ByPen);
    });
}

PixelBox Canvas::reachOf(std::span<const Point> points) const
{
    const Stamp stamp(pen.width);
    std::int64_t l = points[0].x, r = points[0].x, t = points[0].y, b = points[0].y;
    for (const Point& p : points) {
        l = std::min<std::int64_t>(l, p.x);
        r = std::max<std::int64_t>(r, p.x);
        t = std::min<std::int64_t>(t, p.y);
        b = std::max<std::int64_t>(b, p.y);
    }
    l = std::max<std::int64_t>(l - stamp.before, 0);
    t = std::max<std::int64_t>(t - stamp.before, 0);
    r = std::min<std::int64_t>(r + stamp.after + 1, m_surface.width);
    b = std::min<std::int64_t>(b + stamp.after + 1, m_surface.height);
    return {int(l), int(t), int(std::max(l, r)), int(std::max(t, b))};
}

// Prepares the coverage over `reach`. False when it is empty.
bool Canvas::startCoverage(const PixelBox& reach)
{
    if (reach.isEmpty())
        return false;
    m_coverage.reset(reach.left, reach.top, reach.right, reach.bottom);
    return true;
}

void Canvas::drawCoverage()
{
    const std::uint32_t words[] = {0, wordOf(brush.color()), wordOf(pen.color)};
    for (int row = 0; row < m_coverage.height; ++row) {
        const std::uint8_t* cells = m_coverage.cells.data() + std::size_t(row) * m_coverage.width;
        const int y = m_coverage.top + row;
        for (int x = 0; x < m_coverage.width;) {
            const std::uint8_t by = cells[x];
            const int start = x;
            while (x < m_coverage.width && cells[x] == by)
                ++x;
            if (by != Coverage::None)
                writeSpan(y, m_coverage.left + start, m_coverage.left + x - 1, words[by], pen.mode);
        }
    }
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
    m_penPos = to;
    const Point ends[] = {from, to};
    const PixelBox reach = reachOf(ends);
    m_drawn.unite(reach);
    if (pen.width <= 1) {
        drawThinLine(from, to, wordOf(pen.color), pen.mode);
        return;
    }
    // Wide stamps overlap; through the coverage each pixel is written once.
    if (!startCoverage(reach))
        return;
    markLine(from, to);
    drawCoverage();
}

void Canvas::drawThinLine(Point from, Point to, std::uint32_t word, PenMode mode)
{
    // Every pixel of a line between two points of the surface lies in it.
    if (m_surface.contains(from.x, from.y) && m_surface.contains(to.x, to.y)) {
        walkLine(from, to, [&](std::int64_t px, std::int64_t py) { paintRun(m_surface.row(int(py)) + px, 1, word, mode); });
        return;
    }
    walkLine(from, to, [&](std::int64_t px, std::int64_t py) {
        if (px >= 0 && px < m_surface.width)
            writeSpan(int(std::clamp<std::int64_t>(py, -1, m_surface.height)), px, px, word, mode);
    });
}

// ---------------------------------------------------------------- polygons

void Canvas::PolygonEdge::step()
{
    x += stepX;
    rest -= stepRest;
    if (rest < 0) {
        ++x;
        rest += dy;
    }
}

template <typename Span>
void Canvas::forEachInteriorSpan(std::span<const Point> points, Span span)
{
    // An edge counts on the rows from its top end to just above its bottom
    // end, so that a corner between two edges is crossed once or twice, as
    // the even-odd rule needs, and horizontal edges not at all.
    m_edges.clear();
    int top = m_surface.height;
    int bottom = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Point a = points[i];
        Point b = points[(i + 1) % points.size()];
        if (a.y == b.y)
            continue;
        if (a.y > b.y)
            std::swap(a, b);
        const int first = std::max(a.y, 0);
        const int end = std::min(b.y, m_surface.height);
        if (first >= end)
            continue;
        const std::int64_t dy = std::int64_t(b.y) - a.y;
        const std::int64_t dx = std::int64_t(b.x) - a.x;
        // Where the edge crosses its first row: a.x + along / dy, rounded up.
        using Wide = __int128;
        const Wide along = Wide(std::int64_t(first) - a.y) * dx;
        Wide offset = along / dy;
        if (offset * dy < along)
            ++offset;
        std::int64_t stepX = dx / dy;
        if (stepX * dy > dx)
            --stepX;
        m_edges.push_back({first, end, a.x + std::int64_t(offset), std::int64_t(offset * dy - along), dy, stepX,
                           dx - stepX * dy});
        top = std::min(top, first);
        bottom = std::max(bottom, end);
    }
    for (int y = top; y < bottom; ++y) {
        m_crossings.clear();
        for (PolygonEdge& edge : m_edges)
            if (y >= edge.firstRow && y < edge.endRow) {
                m_crossings.push_back(edge.x);
                edge.step();
            }
        sortCrossings(m_crossings);
        for (std::size_t k = 0; k + 1 < m_crossings.size(); k += 2)
            if (m_crossings[k] < m_crossings[k + 1])
                span(y, m_crossings[k], m_crossings[k + 1] - 1);
    }
}

void Canvas::Polygon(std::span<const Point> points)
{
    if (points.size() < 2)
        return;
    const bool fill = brush.style() == BrushStyle::Solid;
    const auto corner = [&points](std::size_t i) { return points[i % points.size()]; };
    const PixelBox reach = reachOf(points);
    m_drawn.unite(reach);
    if (pen.mode == PenMode::Copy && pen.width <= 1) {
        // A pixel written twice in copy mode keeps the last colour: the
        // interior goes straight to the surface, the outline over it.
        if (fill) {
            const std::uint32_t word = wordOf(brush.color());
            forEachInteriorSpan(points, [&](int y, std::int64_t x0, std::int64_t x1) {
                writeSpan(y, x0, x1, word, PenMode::Copy);
            });
        }
        const std::uint32_t word = wordOf(pen.color);
        for (std::size_t i = 0; i < points.size(); ++i)
            drawThinLine(corner(i), corner(i + 1), word, PenMode::Copy);
        return;
    }
    if (!startCoverage(reach))
        return;
    if (fill)
        forEachInteriorSpan(points, [&](int y, std::int64_t x0, std::int64_t x1) {
            m_coverage.mark(y, x0, x1, Coverage::ByBrush);
        });
    for (std::size_t i = 0; i < points.size(); ++i)
        markLine(corner(i), corner(i + 1));
    drawCoverage();
}

// ---------------------------------------------------------------- pictures and pixels

void Canvas::Draw(int x, int y, const Picture& picture)
{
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

namespace {


Quad loadQuad(const std::uint32_t* p)
{
    Quad q;
    std::memcpy(&q, p, sizeof q);
    return q;
}

bool allLanes(QuadMask m)
{
    const auto h = QuadHalves(m);
    return (h[0] & h[1]) == ~std::uint64_t(0);
}

bool noLane(QuadMask m)
{
    const auto h = QuadHalves(m);
    return (h[0] | h[1]) == 0;
}

// The lanes where `test` holds in any, or in every, of `Quads` x 4 words.
template <int Quads, typename Test>
QuadMask inAny(const std::uint32_t* b, Test test)
{
    QuadMask m = test(loadQuad(b));
    for (int i = 1; i < Quads; ++i)
        m |= test(loadQuad(b + 4 * i));
    return m;
}

template <int Quads, typename Test>
QuadMask inEvery(const std::uint32_t* b, Test test)
{
    QuadMask m = test(loadQuad(b));
    for (int i = 1; i < Quads; ++i)
        m &= test(loadQuad(b + 4 * i));
    return m;
}

// Each fill has a rule: which pixels it spreads over, tested by blocks of
// `Quads` x 4 words where it can be and one by one where it must. Words are
// compared whole: every pixel at rest has its top byte set.
struct SurfaceRule {
    std::uint32_t target;
    std::vector<FilledRun>* painted = nullptr;
    bool fillable(int, const std::uint32_t* row, int x) const { return row[x] == target; }
    template <int Quads>
    bool allFillable(int, const std::uint32_t* row, int x) const
    {
        return allLanes(inEvery<Quads>(row + x, [this](Quad q) { return q == target; }));
    }
    template <int Quads>
    bool noneFillable(const std::uint32_t* b) const
    {
        return noLane(inAny<Quads>(b, [this](Quad q) { return q == target; }));
    }
    bool skippable16(int, const std::uint32_t* b, int) const { return noneFillable<4>(b); }
    void filled(int y, int left, int right)
    {
        if (painted && left <= right)
            painted->push_back({y, left, right});
    }
};

// A border fill spreads over everything but the border colour, including
// pixels that already have the brush colour, so a pixel of that colour is
// fillable until the fill has marked it as its own.
struct BorderRule {
    std::uint32_t border;
    std::uint32_t fill;
    detail::FillMarks& marks;
    bool fillable(int y, const std::uint32_t* row, int x) const
    {
        const std::uint32_t w = row[x];
        return w != border && (w != fill || !marks.test(y, x));
    }
    template <int Quads>
    bool allFillable(int y, const std::uint32_t* row, int x) const
    {
        const std::uint32_t* b = row + x;
        if (noLane(inAny<Quads>(b, [this](Quad q) { return (q == border) | (q == fill); })))
            return true;
        // Only filled pixels are marked: the brush colour is still to fill
        // where no mark is, as in a picture whose areas have it already.
        return noLane(inAny<Quads>(b, [this](Quad q) { return q == border; })) && marks.noneMarked(y, x, 4 * Quads);
    }
    template <int Quads>
    bool noneFillable(const std::uint32_t* b) const
    {
        return allLanes(inEvery<Quads>(b, [this](Quad q) { return q == border; }));
    }
    // Border and pixels this fill has marked: runs already filled are passed
    // 16 pixels at a time.
    bool skippable16(int y, const std::uint32_t* b, int x) const
    {
        return allLanes(inEvery<4>(b, [this](Quad q) { return (q == border) | (q == fill); })) &&
               (noneFillable<4>(b) || marks.all16(y, x));
    }
    void filled(int y, int left, int right) { marks.set(y, left, right); }
};

// Scanline fill with an explicit stack of segments: each segment is a run of
// a row next to a filled run of the row before it. Filled runs go on in the
// same direction, and where they stick out past their parent run they also
// look back.
template <typename Rule>
class SpanFill {
public:
    SpanFill(const SurfaceView& surface, Rule rule, std::uint32_t word, std::vector<detail::FillSegment>& stack)
        : m_s(surface), m_rule(rule), m_word(word), m_stack(stack)
    {
    }

    // x, y: a fillable pixel of the surface. Gives the box around what it filled.
    PixelBox run(int x, int y)
    {
        m_stack.clear();
        std::uint32_t* row = m_s.row(y);
        const int left = fillLeftOf(y, row, x);
        const int right = fillFrom(y, row, x) - 1;
        filled(y, left, right);
        push(y - 1, left, right, -1);
        push(y + 1, left, right, 1);
        while (!m_stack.empty()) {
            const detail::FillSegment seg = m_stack.back();
            m_stack.pop_back();
            exploreSegment(seg);
        }
        return m_box;
    }

private:
    void exploreSegment(const detail::FillSegment& seg)
    {
        const int y = seg.y;
        std::uint32_t* row = m_s.row(y);
        int x = seg.left;
        int start = 0;
        if (m_rule.fillable(y, row, x)) {
            start = fillLeftOf(y, row, x);
        } else {
            x = nextFillable(y, row, x + 1, seg.right + 1);
            start = x;
        }
        while (x <= seg.right) {
            const int end = fillFrom(y, row, x) - 1;
            filled(y, start, end);
            push(y + seg.dy, start, end, seg.dy);
            // The parent run's row beside it is left to explore, except the
            // pixels just past the parent run, which stopped it.
            if (start < seg.left - 1)
                push(y - seg.dy, start, seg.left - 2, -seg.dy);
            if (end > seg.right + 1)
                push(y - seg.dy, seg.right + 2, end, -seg.dy);
            // row[end + 1] is not fillable.
            x = start = nextFillable(y, row, end + 2, seg.right + 1);
        }
    }

    void filled(int y, int left, int right)
    {
        m_rule.filled(y, left, right);
        m_box.extend({left, y, right + 1, y + 1});
    }

    void push(int y, int left, int right, int dy)
    {
        if (y >= 0 && y < m_s.height)
            m_stack.push_back({y, left, right, dy});
    }

    // Each scan goes by blocks of 16 words, then of 4, then word by word.

    // Fills the run that starts at x, a fillable pixel; one past its end.
    int fillFrom(int y, std::uint32_t* row, int x) const
    {
        for (; x + 16 <= m_s.width && m_rule.template allFillable<4>(y, row, x); x += 16)
            std::fill(row + x, row + x + 16, m_word);
        for (; x + 4 <= m_s.width && m_rule.template allFillable<1>(y, row, x); x += 4)
            std::fill(row + x, row + x + 4, m_word);
        for (; x < m_s.width && m_rule.fillable(y, row, x); ++x)
            row[x] = m_word;
        return x;
    }

    // Fills the run that ends just before x; its first pixel (x if none).
    int fillLeftOf(int y, std::uint32_t* row, int x) const
    {
        for (; x >= 16 && m_rule.template allFillable<4>(y, row, x - 16); x -= 16)
            std::fill(row + x - 16, row + x, m_word);
        for (; x >= 4 && m_rule.template allFillable<1>(y, row, x - 4); x -= 4)
            std::fill(row + x - 4, row + x, m_word);
        for (; x > 0 && m_rule.fillable(y, row, x - 1); --x)
            row[x - 1] = m_word;
        return x;
    }

    // The first fillable pixel from x on; `limit` or more when none lies before it.
    int nextFillable(int y, const std::uint32_t* row, int x, int limit) const
    {
        while (x + 16 <= limit && m_rule.skippable16(y, row + x, x))
            x += 16;
        while (x + 4 <= limit && m_rule.template noneFillable<1>(row + x))
            x += 4;
        while (x < limit && !m_rule.fillable(y, row, x))
            ++x;
        return x;
    }

    const SurfaceView& m_s;
    Rule m_rule;
    std::uint32_t m_word;
    std::vector<detail::FillSegment>& m_stack;
    PixelBox m_box;  // around what was filled
};

}  // namespace

namespace detail {

void FillMarks::prepare(int width, int height)
{
    const int wordsPerRow = (width + 63) / 64;
    if (wordsPerRow != m_wordsPerRow || height != m_height) {
        m_wordsPerRow = wordsPerRow;
        m_height = height;
        m_bits.assign(std::size_t(wordsPerRow) * std::size_t(height), 0);
        m_top = height;
        m_bottom = -1;
        m_firstWord = wordsPerRow;
        m_lastWord = -1;
    }
}

void FillMarks::set(int y, int left, int right)
{
    const int first = left >> 6;
    const int last = right >> 6;
    m_top = std::min(m_top, y);
    m_bottom = std::max(m_bottom, y);
    m_firstWord = std::min(m_firstWord, first);
    m_lastWord = std::max(m_lastWord, last);
    std::uint64_t* bits = m_bits.data() + row(y);
    const std::uint64_t head = ~std::uint64_t(0) << (left & 63);
    const std::uint64_t tail = ~std::uint64_t(0) >> (63 - (right & 63));
    if (first == last) {
        bits[first] |= head & tail;
        return;
    }
    bits[first] |= head;
    std::fill(bits + first + 1, bits + last, ~std::uint64_t(0));
    bits[last] |= tail;
}

std::uint32_t FillMarks::run(int y, int x, int count) const
{
    const std::uint64_t* bits = m_bits.data() + row(y) + (x >> 6);
    const int shift = x & 63;
    std::uint64_t marks = bits[0] >> shift;
    if (shift + count > 64)
        marks |= bits[1] << (64 - shift);
    return std::uint32_t(marks) & ((1u << count) - 1);
}

void FillMarks::clear()
{
    for (int y = m_top; y <= m_bottom; ++y)
        std::fill(m_bits.data() + row(y) + m_firstWord, m_bits.data() + row(y) + m_lastWord + 1, 0);
    m_top = m_height;
    m_bottom = -1;
    m_firstWord = m_wordsPerRow;
    m_lastWord = -1;
}

}  // namespace detail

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
    const std::uint32_t fill = wordOf(brush.color());
    const std::uint32_t seed = m_surface.row(y)[x];
    const std::uint32_t border = wordOf(color);
    if (seed == border)
        return;
    m_fillMarks.prepare(m_surface.width, m_surface.height);
    m_drawn.unite(SpanFill(m_surface, BorderRule{border, fill, m_fillMarks}, fill, m_fillStack).run(x, y));
    m_fillMarks.clear();
}

void Canvas::surfaceFill(int x, int y, TColor color, std::vector<FilledRun>* painted)
{
    if (!m_surface.contains(x, y) || brush.style() == BrushStyle::Clear)
        return;
    const std::uint32_t fill = wordOf(brush.color());
    const std::uint32_t target = wordOf(color);
    if (m_surface.row(y)[x] != target || target == fill)
        return;
    m_drawn.unite(SpanFill(m_surface, SurfaceRule{target, painted}, fill, m_fillStack).run(x, y));
}

}  // namespace prismela
