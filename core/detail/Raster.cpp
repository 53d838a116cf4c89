#include "core/detail/Raster.h"

namespace prismela {

ShapeRow ShapeRow::withInterior(std::int64_t left, std::int64_t right, std::int64_t innerLeft,
                                std::int64_t innerRight)
{
    // No interior: the whole row is outline, the interior an empty run at its end.
    if (innerLeft > innerRight)
        return {left, right, right + 1, right};
    return {left, right, innerLeft, innerRight};
}

ShapeRow ShapeRow::outlined(ShapeRow above, ShapeRow row, ShapeRow below)
{
    // Offsets are never negative, so an empty neighbour row ({1, 0}) leaves
    // no interior.
    return withInterior(row.left, row.right, std::max({row.left + 1, above.left, below.left}),
                        std::min({row.right - 1, above.right, below.right}));
}

void Raster::clippedRow(int y, std::int64_t left, const ShapeRow& row, const Inks& inks) const
{
    if (row.isEmpty())
        return;
    span(y, left + row.left, left + row.innerLeft - 1, inks.pen, inks.mode);
    if (inks.fill)
        span(y, left + row.innerLeft, left + row.innerRight, inks.brush, inks.mode);
    span(y, left + row.innerRight + 1, left + row.right, inks.pen, inks.mode);
}

void Raster::thinLine(Point from, Point to, std::uint32_t word, PenMode mode) const
{
    // Every pixel of a line between two points of the surface lies in it.
    if (m_surface.contains(from.x, from.y) && m_surface.contains(to.x, to.y)) {
        walkLine(from, to, [&](std::int64_t px, std::int64_t py) { paintRun(m_surface.row(int(py)) + px, 1, word, mode); });
        return;
    }
    walkLine(from, to, [&](std::int64_t px, std::int64_t py) {
        if (px >= 0 && px < m_surface.width)
            span(int(std::clamp<std::int64_t>(py, -1, m_surface.height)), px, px, word, mode);
    });
}

}  // namespace prismela
