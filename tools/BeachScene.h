#pragma once
#include "core/Canvas.h"
#include "core/Picture.h"
#include "tools/BeachShapes.h"

#include <array>
#include <vector>

namespace prismela::pictures {

// The parts of the beach, back to front: where two overlap the later one is
// seen, and the outline between two parts is drawn on the one in front.
enum class BeachPart {
    Sky,
    Patch,  // the sky seen under the parasol, closed off by it and the sand
    Sea,
    LimeSegment,
    RedSegment,
    FuchsiaSegment,
    Sand,
    Pole,
    Sun,
    Cloud,
    Board,
    Sail,
    Spot,
};
constexpr int kBeachPartCount = int(BeachPart::Spot) + 1;

// What one pane changes in the drawing the four panes share.
struct PaneVariant {
    Vec poleOffset;          // the pole stands a little apart in one pane
    bool bluntClew = false;  // the sail's lowest corner inked over
};

// The beach of one pane in the pane's own coordinates: its black ring runs
// along x = 0 and x = 235, y = 0 and y = height + 1, and the drawing fills
// the 234 x height pixels inside.
class BeachPane {
public:
    static constexpr int kWidth = 234;

    BeachPane(int height, const PaneVariant& variant);

    int height() const { return m_height; }
    bool inside(int x, int y) const { return x >= 1 && y >= 1 && x <= kWidth && y <= m_height; }
    BeachPart partAt(int x, int y) const { return m_parts[std::size_t((y - 1) * kWidth + (x - 1))]; }

    // Free strokes of ink that close nothing: the sun's rays, the waves.
    const std::vector<std::vector<Point>>& strokes() const { return m_strokes; }
    // Single pixels inked over the drawing.
    const std::vector<Point>& inkDots() const { return m_inkDots; }

private:
    void relabel(Point seed, BeachPart from, BeachPart to);
    void bluntClew();

    int m_height;
    std::vector<BeachPart> m_parts;
    std::vector<std::vector<Point>> m_strokes;
    std::vector<Point> m_inkDots;
};

// How a pane shows each part: its colour, and the area it belongs to. Parts of
// one area are parted by a dotted line that a fill crosses; parts of
// different areas by a solid one.
struct PartLook {
    TColor colour;
    int area;
};
using PaneLook = std::array<PartLook, kBeachPartCount>;

// Draws the pane with its ring's top-left corner at `origin`.
void drawPane(Picture& picture, Point origin, const BeachPane& pane, const PaneLook& look);

}  // namespace prismela::pictures
