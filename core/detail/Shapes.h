#pragma once
#include "core/CanvasTypes.h"
#include "core/detail/Raster.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

// What the canvas's shapes cover, row by row: the ellipse's rows, the
// polygon's interior, and the coverage that writes each pixel of an
// overlapping shape once. Each keeps its scratch between calls, so that
// drawing on a hot path does not allocate.
namespace prismela {

// The outlined rows of the ellipse inscribed in a w x h box: the pixels
// whose centres lie inside it, exactly, so that the shape is symmetric.
class EllipseRows {
public:
    // Makes the rows of a w x h box ready. Those of the last size are kept
    // (phosphor dots are all one size), up to a height; the rows of taller
    // boxes are worked out one by one.
    void prepare(std::int64_t w, std::int64_t h)
    {
        if (w != m_w || h != m_h)
            remember(w, h);
    }
    // The kept rows, top first; null for a box too tall to keep them.
    const ShapeRow* kept() const { return m_kept ? m_rows.data() : nullptr; }
    // Row j worked out on its own.
    ShapeRow row(std::int64_t j) const
    {
        return ShapeRow::outlined(inside(m_w, m_h, j - 1), inside(m_w, m_h, j), inside(m_w, m_h, j + 1));
    }

private:
    // Row j's pixels within the ellipse, before the outline is told apart.
    static ShapeRow inside(std::int64_t w, std::int64_t h, std::int64_t j);
    void remember(std::int64_t w, std::int64_t h);

    std::vector<ShapeRow> m_rows;
    std::int64_t m_w = -1;
    std::int64_t m_h = -1;
    bool m_kept = false;
};

// A polygon's interior by the even-odd rule: the pixels whose corner points
// (x, y) lie inside, left and top edges in, right and bottom out.
class PolygonScan {
public:
    // Calls span(y, x0, x1) for each run of the interior, rows 0 to
    // height - 1 only, columns unclipped.
    template <typename Span>
    void forEachSpan(std::span<const Point> points, int height, Span span)
    {
        const auto [top, bottom] = startEdges(points, height);
        for (int y = top; y < bottom; ++y) {
            crossRow(y);
            for (std::size_t k = 0; k + 1 < m_crossings.size(); k += 2)
                if (m_crossings[k] < m_crossings[k + 1])
                    span(y, m_crossings[k], m_crossings[k + 1] - 1);
        }
    }

private:
    // An edge walked down its rows in integers: on the current row it
    // crosses at x - rest / dy, with 0 <= rest < dy, x the first pixel of
    // the interior at or right of it.
    struct Edge {
        int firstRow;
        int endRow;  // excluded
        std::int64_t x;
        std::int64_t rest;
        std::int64_t dy;
        std::int64_t stepX;     // floor(dx / dy)
        std::int64_t stepRest;  // dx - stepX * dy
        void step()
        {
            x += stepX;
            rest -= stepRest;
            if (rest < 0) {
                ++x;
                rest += dy;
            }
        }
    };
    // The edges that cross rows 0 to height - 1; the rows they span, end excluded.
    std::pair<int, int> startEdges(std::span<const Point> points, int height);
    // The crossings of row y, sorted; the edges step on to the next row.
    void crossRow(int y);

    std::vector<Edge> m_edges;
    std::vector<std::int64_t> m_crossings;
};

// Which pixels of a box a shape covers, and with what, so that each is
// written once: a polygon's outline and fill, a wide line's stamps.
class Coverage {
public:
    enum By : std::uint8_t { None, ByBrush, ByPen };

    // Clears the coverage over `reach`. False when it is empty.
    bool start(const PixelBox& reach);
    // The pen wins over the brush where both cover a pixel.
    void mark(int y, std::int64_t x0, std::int64_t x1, By by);
    // A line of the pen's width: a square of it around each pixel.
    void markLine(Point from, Point to, int penWidth);
    // Writes what is covered, each run with its word.
    void draw(const Raster& raster, std::uint32_t brushWord, std::uint32_t penWord, PenMode mode) const;

private:
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_cells;
};

// The part of a width x height surface that the points, with a pen's
// square of `penWidth` around them, can reach.
PixelBox reachOf(std::span<const Point> points, int penWidth, int width, int height);

}  // namespace prismela
