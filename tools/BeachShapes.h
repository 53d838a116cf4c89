#pragma once
#include <functional>
#include <vector>

namespace prismela::pictures {

struct Vec {
    double x = 0;
    double y = 0;
};

inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, double k) { return {a.x * k, a.y * k}; }

// A set of pixels given by the points it holds: a pixel belongs to it when
// its centre does, the rule the canvas follows for its own shapes.
class Region {
public:
    using Test = std::function<bool(Vec)>;

    Region() = default;  // holds nothing
    explicit Region(Test test) : m_test(std::move(test)) {}

    bool contains(Vec p) const { return m_test && m_test(p); }
    bool covers(int x, int y) const { return contains({x + 0.5, y + 0.5}); }

    Region operator|(const Region& other) const;
    Region operator&(const Region& other) const;
    Region operator-(const Region& other) const;
    Region translated(Vec offset) const;

private:
    Test m_test;
};

// The ellipse inscribed in a box whose right and bottom edges are excluded.
Region ellipse(double left, double top, double right, double bottom);
// Even-odd rule over the closed path through the corners.
Region polygon(std::vector<Vec> corners);

// A path made of straight and curved pieces, each starting where the last ended.
class Path {
public:
    explicit Path(Vec start) : m_points{start} {}
    Path& lineTo(Vec p);
    // Cubic Bézier curve through two control points.
    Path& curveTo(Vec c1, Vec c2, Vec end);
    // Appends another path, reversed when it runs the other way.
    Path& follow(const Path& other, bool reversed = false);
    const std::vector<Vec>& points() const { return m_points; }
    Vec end() const { return m_points.back(); }

private:
    std::vector<Vec> m_points;
};

}  // namespace prismela::pictures
