#include "core/detail/Shapes.h"

#include <algorithm>
#include <cmath>

namespace prismela {

namespace {

// Ellipse sizes up to this many rows keep their rows between calls.
constexpr std::int64_t kKeptEllipseRows = 1024;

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

}  // namespace

// ---------------------------------------------------------------- ellipses

// In exact integer arithmetic: with dx = 2i + 1 - w and dy = 2j + 1 - h,
// pixel i belongs when dx² h² + dy² w² <= w² h².
ShapeRow EllipseRows::inside(std::int64_t w, std::int64_t h, std::int64_t j)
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

void EllipseRows::remember(std::int64_t w, std::int64_t h)
{
    m_w = w;
    m_h = h;
    m_kept = h <= kKeptEllipseRows;
    if (!m_kept)
        return;
    m_rows.resize(std::size_t(h));
    for (std::int64_t j = 0; j < h; ++j)
        m_rows[std::size_t(j)] = inside(w, h, j);
    // Outline from the spans alone, the rows above and below included.
    ShapeRow above;
    for (std::int64_t j = 0; j < h; ++j) {
        const ShapeRow row = m_rows[std::size_t(j)];
        const ShapeRow below = j + 1 < h ? m_rows[std::size_t(j + 1)] : ShapeRow{};
        m_rows[std::size_t(j)] = ShapeRow::outlined(above, row, below);
        above = row;
    }
}

// ---------------------------------------------------------------- polygons

std::pair<int, int> PolygonScan::startEdges(std::span<const Point> points, int height)
{
    // An edge counts on the rows from its top end to just above its bottom
    // end, so that a corner between two edges is crossed once or twice, as
    // the even-odd rule needs, and horizontal edges not at all.
    m_edges.clear();
    int top = height;
    int bottom = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Point a = points[i];
        Point b = points[(i + 1) % points.size()];
        if (a.y == b.y)
            continue;
        if (a.y > b.y)
            std::swap(a, b);
        const int first = std::max(a.y, 0);
        const int end = std::min(b.y, height);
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
    return {top, bottom};
}

void PolygonScan::crossRow(int y)
{
    m_crossings.clear();
    for (Edge& edge : m_edges)
        if (y >= edge.firstRow && y < edge.endRow) {
            m_crossings.push_back(edge.x);
            edge.step();
        }
    sortCrossings(m_crossings);
}

// ---------------------------------------------------------------- coverage

bool Coverage::start(const PixelBox& reach)
{
    if (reach.isEmpty())
        return false;
    m_left = reach.left;
    m_top = reach.top;
    m_width = reach.width();
    m_height = reach.height();
    m_cells.assign(std::size_t(m_width) * std::size_t(m_height), None);
    return true;
}

void Coverage::mark(int y, std::int64_t x0, std::int64_t x1, By by)
{
    const std::int64_t row = std::int64_t(y) - m_top;
    x0 = std::max<std::int64_t>(x0 - m_left, 0);
    x1 = std::min<std::int64_t>(x1 - m_left, m_width - 1);
    if (row < 0 || row >= m_height || x0 > x1)
        return;
    std::uint8_t* p = m_cells.data() + row * m_width;
    for (std::int64_t x = x0; x <= x1; ++x)
        p[x] = std::max<std::uint8_t>(p[x], by);
}

void Coverage::markLine(Point from, Point to, int penWidth)
{
    const Stamp stamp(penWidth);
    walkLine(from, to, [&](std::int64_t x, std::int64_t y) {
        for (std::int64_t sy = y - stamp.before; sy <= y + stamp.after; ++sy)
            if (sy >= m_top && sy < m_top + m_height)
                mark(int(sy), x - stamp.before, x + stamp.after, ByPen);
    });
}

void Coverage::draw(const Raster& raster, std::uint32_t brushWord, std::uint32_t penWord, PenMode mode) const
{
    const std::uint32_t words[] = {0, brushWord, penWord};
    for (int row = 0; row < m_height; ++row) {
        const std::uint8_t* cells = m_cells.data() + std::size_t(row) * m_width;
        const int y = m_top + row;
        for (int x = 0; x < m_width;) {
            const std::uint8_t by = cells[x];
            const int start = x;
            while (x < m_width && cells[x] == by)
                ++x;
            if (by != None)
                raster.span(y, m_left + start, m_left + x - 1, words[by], mode);
        }
    }
}

PixelBox reachOf(std::span<const Point> points, int penWidth, int width, int height)
{
    const Stamp stamp(penWidth);
    std::int64_t l = points[0].x, r = points[0].x, t = points[0].y, b = points[0].y;
    for (const Point& p : points) {
        l = std::min<std::int64_t>(l, p.x);
        r = std::max<std::int64_t>(r, p.x);
        t = std::min<std::int64_t>(t, p.y);
        b = std::max<std::int64_t>(b, p.y);
    }
    l = std::max<std::int64_t>(l - stamp.before, 0);
    t = std::max<std::int64_t>(t - stamp.before, 0);
    r = std::min<std::int64_t>(r + stamp.after + 1, width);
    b = std::min<std::int64_t>(b + stamp.after + 1, height);
    return {int(l), int(t), int(std::max(l, r)), int(std::max(t, b))};
}

}  // namespace prismela
