#pragma once
#include "core/Picture.h"

#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <vector>

// The pen and paper of the colouring page: smooth outlines, the pixels they
// enclose, and a page that keeps every region closed under a four-neighbour fill.
namespace prismela::pictures::ink {

struct Vec {
    double x = 0;
    double y = 0;
};

constexpr double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// Points joined by straight sides, closed or open as its user says.
using Path = std::vector<Vec>;

// `turn` in degrees, clockwise on the page.
Path ellipse(Vec centre, double rx, double ry, double turn = 0);
Path star(Vec centre, double outer, double inner, int points, double turn = 0);
// Straight sides between the corners.
Path polygon(std::initializer_list<Vec> corners);
// A smooth curve through every point (Catmull-Rom), back to the first one if closed.
Path curve(std::initializer_list<Vec> through, bool closed);

// A set of pixels of the page.
class Area {
public:
    Area(int width, int height) : m_width(width), m_height(height), m_in(std::size_t(width) * height, 0) {}
    // The pixels whose centres lie inside the closed path (even-odd rule).
    static Area inside(int width, int height, const Path& outline);

    bool contains(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < m_width && y < m_height && m_in[std::size_t(y) * m_width + x];
    }
    Area operator&(const Area& other) const;
    Area operator|(const Area& other) const;
    Area operator-(const Area& other) const;

private:
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_in;
};

// A page drawn back to front. Its edge is inked, since the program's frame
// covers it anyway.
class Page {
public:
    Page(int width, int height);

    int width() const { return m_picture.width(); }
    int height() const { return m_picture.height(); }
    Area area(const Path& outline) const { return Area::inside(width(), height(), outline); }

    // White inside, with a rim of its own outermost pixels: the shape hides
    // what lies behind it. The rim takes every pixel with a neighbour outside,
    // diagonals included, so the inside never meets the outside corner to corner.
    void shape(const Area& area);
    void shape(const Path& outline) { shape(area(outline)); }
    // A black line whose diagonal steps are filled in.
    void line(const Path& path);
    void line(const Path& path, const Area& within);

    // Fills in the corner-to-corner gaps left where lines meet, and inks the
    // slivers too small for a pupil to colour.
    Picture finish(int smallestRegion);

private:
    void trace(const Path& path, const Area* within);
    void ink(int x, int y, const Area* within);
    void closeDiagonalGaps();
    void inkSmallRegions(int smallestRegion);

    Picture m_picture;
};

}  // namespace prismela::pictures::ink
