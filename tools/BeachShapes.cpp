/*
 * Builds pixel sets out of point tests, and outlines out of straight and curved pieces. An ellipse
 * or polygon becomes a Region holding a closure, and the operators wrap copies of their operands
 * in a new closure, so a combined region runs its operands' tests anew for the point asked. A Path
 * gathers plain points, the form in which polygon takes its corners.
 */
#include "tools/BeachShapes.h"

#include <algorithm>
#include <cstddef>

namespace prismela::pictures {

Region Region::operator|(const Region& other) const
{
    return Region([a = *this, b = other](Vec p) { return a.contains(p) || b.contains(p); });
}

Region Region::operator&(const Region& other) const
{
    return Region([a = *this, b = other](Vec p) { return a.contains(p) && b.contains(p); });
}

Region Region::operator-(const Region& other) const
{
    return Region([a = *this, b = other](Vec p) { return a.contains(p) && !b.contains(p); });
}

Region Region::translated(Vec offset) const
{
    // Moves the point back instead of the region forward: with offset {10, 0}, (12, 5) is in the
    // result when (2, 5) is in the original.
    return Region([a = *this, offset](Vec p) { return a.contains(p - offset); });
}

Region ellipse(double left, double top, double right, double bottom)
{
    const Vec centre{(left + right) / 2, (top + bottom) / 2};
    const double rx = (right - left) / 2;
    const double ry = (bottom - top) / 2;
    return Region([centre, rx, ry](Vec p) {
        const double dx = (p.x - centre.x) / rx;
        const double dy = (p.y - centre.y) / ry;
        return dx * dx + dy * dy <= 1.0;
    });
}

Region polygon(std::vector<Vec> corners)
{
    // The corner list must not be empty, since the bounding box starts from its first entry.
    Vec low = corners.front();
    Vec high = corners.front();
    for (const Vec c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    return Region([corners = std::move(corners), low, high](Vec p) {
        if (p.x < low.x || p.y < low.y || p.x > high.x || p.y > high.y)
            return false;
        bool inside = false;
        const std::size_t n = corners.size();
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Vec a = corners[i];
            const Vec b = corners[j];
            // A corner level with the point counts as above it for both its edges, which keeps the
            // parity right there. Level edges fail the first test, so the division never meets a
            // zero.
            if ((a.y <= p.y) != (b.y <= p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
                inside = !inside;
        }
        return inside;
    });
}

Path& Path::lineTo(Vec p)
{
    m_points.push_back(p);
    return *this;
}

Path& Path::curveTo(Vec c1, Vec c2, Vec end)
{
    // Fine enough that no pixel of these small pictures sees the chords.
    constexpr int kSteps = 48;
    const Vec start = m_points.back();
    for (int i = 1; i <= kSteps; ++i) {
        const double t = double(i) / kSteps;
        const double u = 1 - t;
        m_points.push_back(start * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + end * (t * t * t));
    }
    return *this;
}

Path& Path::follow(const Path& other, bool reversed)
{
    const std::vector<Vec>& pts = other.points();
    // Leaves out the joining point, which is expected to equal this path's end; nothing here
    // checks that.
    if (reversed)
        m_points.insert(m_points.end(), pts.rbegin() + 1, pts.rend());
    else
        m_points.insert(m_points.end(), pts.begin() + 1, pts.end());
    return *this;
}

}  // namespace prismela::pictures
