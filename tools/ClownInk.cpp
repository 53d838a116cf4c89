/*
 * Turns outlines into a drawing of pure black and white pixels. The path builders yield lists of
 * points, which are either filled into an Area, a mask with one entry per pixel, or traced as a
 * thin line on a Page. Areas can be combined before they are painted or used to clip a line.
 * Finishing the page closes white corner contacts and then inks the regions that are too small, in
 * that order.
 */
#include "tools/ClownInk.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace prismela::pictures::ink {

namespace {

// The turn is in degrees and clockwise on the page, because y grows downwards: (1, 0) turned by 90
// becomes (0, 1).
Vec rotated(Vec v, double turn)
{
    const double c = std::cos(radians(turn));
    const double s = std::sin(radians(turn));
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Enough corners that no side strays from the true curve by a tenth of a pixel.
int cornersFor(double radius)
{
    // A side of an n-cornered polygon strays by r * (1 - cos(pi / n)); solving for 0.1 gives n, so
    // a radius of 36 takes 43 corners. Raising tiny radii to 1 keeps the arccosine's argument in
    // range.
    return std::max(16, int(std::ceil(std::numbers::pi / std::acos(1.0 - 0.1 / std::max(radius, 1.0)))));
}

// Gives p1 at t = 0 and p2 at t = 1; the outer two points only set the direction of the curve
// there.
Vec catmullRom(Vec p0, Vec p1, Vec p2, Vec p3, double t)
{
    const double t2 = t * t;
    const double t3 = t2 * t;
    auto blend = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - a - 3 * c + d) * t3);
    };
    return {blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)};
}

}  // namespace

Path ellipse(Vec centre, double rx, double ry, double turn)
{
    const int n = cornersFor(std::max(rx, ry));
    Path path;
    path.reserve(std::size_t(n));
    // The starting point is not repeated at the end, as filling joins the last corner to the
    // first.
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        const Vec v = rotated({rx * std::cos(a), ry * std::sin(a)}, turn);
        path.push_back({centre.x + v.x, centre.y + v.y});
    }
    return path;
}

Path star(Vec centre, double outer, double inner, int points, double turn)
{
    Path path;
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        // The first point straight up.
        const Vec v = rotated({0, -r}, turn + 180.0 * i / points);
        path.push_back({centre.x + v.x, centre.y + v.y});
    }
    return path;
}

Path polygon(std::initializer_list<Vec> corners)
{
    return Path(corners);
}

Path curve(std::initializer_list<Vec> through, bool closed)
{
    const std::vector<Vec> p(through);
    const int n = int(p.size());
    // Supplies neighbours beyond the ends. A closed curve wraps round, and the added n is needed
    // because -1 % n is -1 in C++: with six points, -1 becomes 5. An open curve repeats its end
    // point.
    auto at = [&](int i) {
        if (closed)
            return p[std::size_t((i % n + n) % n)];
        return p[std::size_t(std::clamp(i, 0, n - 1))];
    };
    constexpr int kSteps = 24;
    Path path;
    const int segments = closed ? n : n - 1;
    // Each segment stops one step short of its end, which the next segment supplies as its start.
    // An open curve has no next one, so its last point is added below: three points give 2 * 24 +
    // 1 = 49.
    for (int i = 0; i < segments; ++i)
        for (int s = 0; s < kSteps; ++s)
            path.push_back(catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), double(s) / kSteps));
    if (!closed)
        path.push_back(p.back());
    return path;
}

Area Area::inside(int width, int height, const Path& outline)
{
    Area area(width, height);
    const std::size_t n = outline.size();
    std::vector<double> crossings;
    for (int y = 0; y < height; ++y) {
        const double cy = y + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const Vec a = outline[i];
            const Vec b = outline[(i + 1) % n];
            // The half-open test skips level edges, which would divide by zero, and gives a closed
            // outline an even number of crossings in each row, so they can be taken in pairs.
            if ((a.y <= cy) != (b.y <= cy))
                crossings.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            // Picks the first pixel whose centre is at or right of the crossing. Crossings at 2.5
            // and 5.5 fill pixels 2, 3 and 4, so shapes sharing an edge share no pixel. The limits
            // clip the run to the page.
            const int x0 = std::max(0, int(std::ceil(crossings[k] - 0.5)));
            const int x1 = std::min(width, int(std::ceil(crossings[k + 1] - 0.5)));
            for (int x = x0; x < x1; ++x)
                area.m_in[std::size_t(y) * width + x] = 1;
        }
    }
    return area;
}

// Both areas must have the same size, as one index walks both masks; the other two operators need
// this too.
Area Area::operator&(const Area& other) const
{
    Area result = *this;
    for (std::size_t i = 0; i < m_in.size(); ++i)
        result.m_in[i] = m_in[i] && other.m_in[i];
    return result;
}

Area Area::operator|(const Area& other) const
{
    Area result = *this;
    for (std::size_t i = 0; i < m_in.size(); ++i)
        result.m_in[i] = m_in[i] || other.m_in[i];
    return result;
}

Area Area::operator-(const Area& other) const
{
    Area result = *this;
    for (std::size_t i = 0; i < m_in.size(); ++i)
        result.m_in[i] = m_in[i] && !other.m_in[i];
    return result;
}

Page::Page(int width, int height) : m_picture(width, height, clWhite)
{
    for (int x = 0; x < width; ++x) {
        m_picture.setPixel(x, 0, clBlack);
        m_picture.setPixel(x, height - 1, clBlack);
    }
    for (int y = 0; y < height; ++y) {
        m_picture.setPixel(0, y, clBlack);
        m_picture.setPixel(width - 1, y, clBlack);
    }
}

void Page::shape(const Area& area)
{
    // Diagonal neighbours count as well, so no white pixel inside touches the outside even at a
    // corner.
    auto onRim = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (!area.contains(x + dx, y + dy))
                    return true;
        return false;
    };
    // Pixels outside the area keep what they had; those inside are overwritten, which is how a
    // later shape hides an earlier one.
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (area.contains(x, y))
                m_picture.setPixel(x, y, onRim(x, y) ? clBlack : clWhite);
}

void Page::ink(int x, int y, const Area* within)
{
    if (!within || within->contains(x, y))
        m_picture.setPixel(x, y, clBlack);
}

void Page::line(const Path& path)
{
    trace(path, nullptr);
}

void Page::line(const Path& path, const Area& within)
{
    trace(path, &within);
}

void Page::trace(const Path& path, const Area* within)
{
    // Stops at the last point without returning to the first, and draws nothing for fewer than two
    // points.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        // Walks the pixels the segment crosses, one side step at a time, so
        // the line never steps corner to corner.
        const Vec a = path[i];
        const Vec b = path[i + 1];
        int x = int(std::floor(a.x));
        int y = int(std::floor(a.y));
        const int endX = int(std::floor(b.x));
        const int endY = int(std::floor(b.y));
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const int stepX = dx > 0 ? 1 : -1;
        const int stepY = dy > 0 ? 1 : -1;
        // Distance along the segment, in segment lengths, to the next column and row.
        const double deltaX = dx != 0 ? std::abs(1.0 / dx) : INFINITY;
        const double deltaY = dy != 0 ? std::abs(1.0 / dy) : INFINITY;
        // Going from x = 2.25 to 5.25, the next column is 0.75 away and the length 3, so it is
        // reached at 0.25. An infinite value keeps a direction without movement from being picked.
        double nextX = dx != 0 ? (dx > 0 ? x + 1 - a.x : a.x - x) * deltaX : INFINITY;
        double nextY = dy != 0 ? (dy > 0 ? y + 1 - a.y : a.y - y) * deltaY : INFINITY;
        ink(x, y, within);
        while (x != endX || y != endY) {
            // Once a coordinate has arrived, only the other may move, so rounding cannot carry the
            // walk past its end. From (0.5, 0.5) to (3.5, 2.5) it takes five steps and inks six
            // pixels.
            if (y == endY || (x != endX && nextX < nextY)) {
                x += stepX;
                nextX += deltaX;
            } else {
                y += stepY;
                nextY += deltaY;
            }
            ink(x, y, within);
        }
    }
}

void Page::closeDiagonalGaps()
{
    const auto white = [this](int x, int y) { return m_picture.pixel(x, y) == clWhite; };
    // Inking a pixel can create a new corner contact in a block already passed, so the sweep
    // repeats until nothing changes. It ends because each change removes a white pixel.
    for (bool changed = true; changed;) {
        changed = false;
        for (int y = 0; y + 1 < height(); ++y)
            for (int x = 0; x + 1 < width(); ++x) {
                const bool a = white(x, y), b = white(x + 1, y);
                const bool c = white(x, y + 1), d = white(x + 1, y + 1);
                if (a == d && b == c && a != b) {
                    // Two whites corner to corner between two blacks: ink the lower one.
                    m_picture.setPixel(a ? x + 1 : x, y + 1, clBlack);
                    changed = true;
                }
            }
    }
}

void Page::inkSmallRegions(int smallestRegion)
{
    const int w = width();
    const int h = height();
    std::vector<std::uint8_t> seen(std::size_t(w) * h, 0);
    std::vector<std::pair<int, int>> region;
    for (int sy = 0; sy < h; ++sy)
        for (int sx = 0; sx < w; ++sx) {
            if (seen[std::size_t(sy) * w + sx] || m_picture.pixel(sx, sy) != clWhite)
                continue;
            region.clear();
            region.emplace_back(sx, sy);
            seen[std::size_t(sy) * w + sx] = 1;
            // The list is both the queue and the record of the region. It grows during the loop,
            // so it is walked by index and the entry is copied out, as a reference could dangle
            // after a reallocation.
            for (std::size_t i = 0; i < region.size(); ++i) {
                const auto [x, y] = region[i];
                for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[std::size_t(ny) * w + nx] ||
                        m_picture.pixel(nx, ny) != clWhite)
                        continue;
                    // Marked when added, not when visited, so that a pixel with several neighbours
                    // in the region is counted once.
                    seen[std::size_t(ny) * w + nx] = 1;
                    region.emplace_back(nx, ny);
                }
            }
            if (int(region.size()) < smallestRegion)
                for (const auto& [x, y] : region)
                    m_picture.setPixel(x, y, clBlack);
        }
}

Picture Page::finish(int smallestRegion)
{
    // Closing gaps takes away white pixels and may split a region, so sizes are measured
    // afterwards. Inking a whole region opens no new gap, since white pixels beside it belong to
    // it and go too.
    closeDiagonalGaps();
    inkSmallRegions(smallestRegion);
    return m_picture;
}

}  // namespace prismela::pictures::ink
