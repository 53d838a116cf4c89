#include "tools/BeachScene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace prismela::pictures {

namespace {

// A horizon that rises and falls by a pixel, as a calm sea does.
Region seaRegion()
{
    return Region([](Vec p) { return p.y >= 128.0 + 0.9 * std::sin(2 * std::numbers::pi * (p.x - 150) / 32); });
}

Region sandRegion()
{
    Path edge({-2, 113.3});
    edge.curveTo({30, 113.3}, {52, 110.0}, {72, 110.0})
        .lineTo({90, 110.0})
        .curveTo({96, 109.0}, {100, 109.0}, {110, 109.0})
        .curveTo({128, 109.0}, {138, 118}, {144.6, 127.5})
        .curveTo({120, 131}, {60, 133.8}, {-2, 134.2});
    return polygon(edge.points());
}

// The parasol leans to the left until its red flap rests on the sand. The
// dome's outline and its rim make the canopy; two seams part it into the
// red flap, the lime middle and the fuchsia top.
struct Canopy {
    Region lime;
    Region red;
    Region fuchsia;
};

// Everything on one side of a seam: the seam runs on past both its ends, out
// of the canopy, and the region closes far away on that side.
Region sideOf(const Path& seam, Vec beyondStart, Vec beyondEnd, Vec farEnd, Vec farStart)
{
    Path side(beyondStart);
    side.follow(Path(beyondStart).lineTo(seam.points().front()));
    side.follow(Path(seam.points().front()).follow(seam));
    side.lineTo(beyondEnd).lineTo(farEnd).lineTo(farStart);
    return polygon(side.points());
}

Canopy canopyRegions()
{
    const Vec flapTip{7.0, 118};      // the red flap's foot, under the sand
    const Vec redTop{24.2, 48.6};     // where the left seam meets the dome
    const Vec limeLeft{36.5, 92};     // where the left seam meets the rim
    const Vec limeRight{69.5, 66};    // where the right seam meets the rim
    const Vec fuchsiaTip{101.6, 62.5};

    Path outline(flapTip);
    outline.curveTo({3.2, 96}, {8, 60}, redTop)
        .curveTo({32.3, 43.6}, {70, 9}, fuchsiaTip)
        .curveTo({92, 66}, {78, 66}, limeRight)
        .curveTo({58, 74}, {46.5, 87}, limeLeft)
        .curveTo({26, 100}, {13, 106}, flapTip);
    const Region canopy = polygon(outline.points());

    const Path leftSeam = Path(redTop).curveTo({27.5, 57}, {28.5, 80}, limeLeft);
    const Path rightSeam = Path({26.0, 47.0}).curveTo({33, 52}, {52, 60}, limeRight);
    const Region redSide = sideOf(leftSeam, {21.3, 44.5}, {39.7, 97.1}, {-50, 200}, {-50, -50});
    const Region fuchsiaSide = sideOf(rightSeam, {23.1, 42.9}, {75.1, 68.0}, {200, 68}, {200, -50});
    return {canopy, canopy & redSide, canopy & fuchsiaSide};
}

// The pole, a little wider at its foot, from the hub under the canopy down
// to the sand; it is drawn over both.
Region poleRegion(Vec offset)
{
    return polygon({Vec{47.6, 80.6} + offset, Vec{55.6, 75.5} + offset, Vec{89.5, 111.0} + offset,
                    Vec{76.6, 111.0} + offset});
}

Region cloudRegion()
{
    return ellipse(88, 18, 186, 39) | ellipse(100, 9, 132, 37) | ellipse(117, 3, 159, 34) | ellipse(148, 8, 180, 33);
}

Region sunRegion()
{
    return ellipse(184, 26, 212, 51);
}

// The board rises to its nose on the right; the sail stands on its back half.
Region boardRegion()
{
    Path outline({148, 162.5});
    outline.curveTo({175, 155}, {205, 145}, {223, 141.5})
        .curveTo({214, 152}, {185, 165}, {149, 171.2})
        .curveTo({145.6, 170.5}, {145.6, 164}, {148, 162.5});
    return polygon(outline.points());
}

Region sailRegion()
{
    Path outline({186.5, 59.5});
    outline.lineTo({189.6, 153}).curveTo({175, 159}, {160, 164}, {144.5, 168}).curveTo({150, 130}, {170, 80}, {186.5, 59.5});
    return polygon(outline.points());
}

Region spotRegion()
{
    return ellipse(164, 122, 182, 140);
}

std::vector<Point> wave(int x, int y)
{
    return {{x, y}, {x + 2, y - 1}, {x + 4, y - 1}, {x + 6, y}, {x + 8, y + 1}, {x + 10, y + 1}, {x + 12, y}};
}

std::vector<std::vector<Point>> beachStrokes()
{
    std::vector<std::vector<Point>> strokes;
    const Vec sun{198, 38.5};
    for (const double degrees : {-90.0, -45.0, 0.0, 45.0, 90.0}) {
        const double a = degrees * std::numbers::pi / 180;
        const Vec dir{std::cos(a), std::sin(a)};
        const Vec from = sun + Vec{dir.x * 17.5, dir.y * 16};
        const Vec to = sun + Vec{dir.x * 22.5, dir.y * 21};
        strokes.push_back({{int(std::lround(from.x)), int(std::lround(from.y))},
                           {int(std::lround(to.x)), int(std::lround(to.y))}});
    }
    for (const Point p : {Point{30, 154}, Point{90, 146}, Point{112, 168}, Point{60, 170}, Point{216, 162}})
        strokes.push_back(wave(p.x, p.y));
    return strokes;
}

}  // namespace

BeachPane::BeachPane(int height, const PaneVariant& variant)
    : m_height(height), m_parts(std::size_t(kWidth * height), BeachPart::Sky), m_strokes(beachStrokes())
{
    const Canopy canopy = canopyRegions();
    const std::array<std::pair<BeachPart, Region>, 11> layers = {{
        {BeachPart::Sea, seaRegion()},
        {BeachPart::LimeSegment, canopy.lime},
        {BeachPart::RedSegment, canopy.red},
        {BeachPart::FuchsiaSegment, canopy.fuchsia},
        {BeachPart::Sand, sandRegion()},
        {BeachPart::Pole, poleRegion(variant.poleOffset)},
        {BeachPart::Sun, sunRegion()},
        {BeachPart::Cloud, cloudRegion()},
        {BeachPart::Board, boardRegion()},
        {BeachPart::Sail, sailRegion()},
        {BeachPart::Spot, spotRegion()},
    }};
    for (int y = 1; y <= height; ++y)
        for (int x = 1; x <= kWidth; ++x)
            for (const auto& [part, region] : layers)
                if (region.covers(x, y))
                    m_parts[std::size_t((y - 1) * kWidth + (x - 1))] = part;
    relabel({30, 104}, BeachPart::Sky, BeachPart::Patch);
    if (variant.bluntClew)
        bluntClew();
}

// Inks the first column and the last row of the sail's inside (the pixels
// within its outline), which meet at the sail's lowest corner.
void BeachPane::bluntClew()
{
    auto isSail = [this](int x, int y) { return inside(x, y) && partAt(x, y) == BeachPart::Sail; };
    std::vector<Point> within;
    for (int y = 1; y <= m_height; ++y)
        for (int x = 1; x <= kWidth; ++x)
            if (isSail(x, y) && isSail(x - 1, y) && isSail(x + 1, y) && isSail(x, y - 1) && isSail(x, y + 1))
                within.push_back({x, y});
    int left = kWidth;
    int bottom = 0;
    for (const Point p : within) {
        left = std::min(left, p.x);
        bottom = std::max(bottom, p.y);
    }
    for (const Point p : within)
        if (p.x == left || p.y == bottom)
            m_inkDots.push_back(p);
}

// The four-connected run of `from` around the seed becomes `to`.
void BeachPane::relabel(Point seed, BeachPart from, BeachPart to)
{
    std::vector<Point> stack{seed};
    while (!stack.empty()) {
        const Point p = stack.back();
        stack.pop_back();
        if (!inside(p.x, p.y) || partAt(p.x, p.y) != from)
            continue;
        m_parts[std::size_t((p.y - 1) * kWidth + (p.x - 1))] = to;
        stack.insert(stack.end(), {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}});
    }
}

namespace {

enum class Ink { None, Dotted, Solid };

// A pixel is ink where its part meets a part behind it: solid between two
// areas, dotted inside one area, so that shapes of one colour still show.
Ink inkAt(const BeachPane& pane, const PaneLook& look, int x, int y)
{
    const BeachPart part = pane.partAt(x, y);
    Ink ink = Ink::None;
    for (const Point n : {Point{x + 1, y}, Point{x - 1, y}, Point{x, y + 1}, Point{x, y - 1}}) {
        if (!pane.inside(n.x, n.y))
            continue;
        const BeachPart other = pane.partAt(n.x, n.y);
        if (int(other) >= int(part))
            continue;
        if (look[std::size_t(other)].area != look[std::size_t(part)].area)
            return Ink::Solid;
        ink = Ink::Dotted;
    }
    return ink;
}

bool dotInked(int x, int y)
{
    return (x + 2 * y) % 4 < 2;
}

}  // namespace

void drawPane(Picture& picture, Point origin, const BeachPane& pane, const PaneLook& look)
{
    Canvas canvas(picture);
    canvas.brush.setColor(clBlack);
    canvas.FillRect(origin.x, origin.y, origin.x + BeachPane::kWidth + 2, origin.y + pane.height() + 2);
    for (int y = 1; y <= pane.height(); ++y) {
        for (int x = 1; x <= BeachPane::kWidth; ++x) {
            const Ink ink = inkAt(pane, look, x, y);
            const bool inked = ink == Ink::Solid || (ink == Ink::Dotted && dotInked(x, y));
            canvas.SetPixel(origin.x + x, origin.y + y,
                            inked ? clBlack : look[std::size_t(pane.partAt(x, y))].colour);
        }
    }
    canvas.pen.color = clBlack;
    for (const std::vector<Point>& stroke : pane.strokes()) {
        canvas.MoveTo(origin.x + stroke.front().x, origin.y + stroke.front().y);
        for (const Point p : stroke)
            canvas.LineTo(origin.x + p.x, origin.y + p.y);
        canvas.SetPixel(origin.x + stroke.back().x, origin.y + stroke.back().y, clBlack);
    }
    for (const Point p : pane.inkDots())
        canvas.SetPixel(origin.x + p.x, origin.y + p.y, clBlack);
}

}  // namespace prismela::pictures
