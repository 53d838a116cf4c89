#pragma once
#include "core/Picture.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace prismela {

// A colouring page from a picture already laid over white: black where a
// pixel is darker than half, white elsewhere, so that anti-aliased lines
// close their regions as a one-bit drawing's do. Nothing when a pixel has
// colour: its channels more than 16 apart.
std::optional<Picture> lineDrawingOf(const Picture& overWhite);

// The same page built from its rows as they come, so that a large page is
// never held whole at a word a pixel: each row is thresholded at full size
// and, when the page is larger than the room, folded into the page reduced
// to fit the room with its proportions kept. A reduced pixel is black when
// any pixel under it is: a closed outline stays closed under four-neighbour
// filling. Where the reduced page leaves room beside it, its edges are drawn
// as black lines, so that two regions that the page's edge kept apart do
// not meet through the white around it.
class FittedLineDrawing {
public:
    FittedLineDrawing(int width, int height, int roomWidth, int roomHeight);

    // The next row of the page, `width` colours over white (at least). False, and
    // nothing more is taken, once a pixel has colour.
    bool addRow(std::span<const TColor> row);
    // Once every row is in: the page itself when it fits the room; else a
    // picture of the room's size, white, with the reduced page in its middle
    // inside its edge lines.
    Picture take() { return std::move(m_drawing); }

    // The size of the reduced page within the room (the page's own size when
    // it fits).
    int fittedWidth() const { return m_fittedWidth; }
    int fittedHeight() const { return m_fittedHeight; }

private:
    void drawEdges();

    int m_width;
    int m_height;
    int m_fittedWidth;
    int m_fittedHeight;
    int m_left = 0;
    int m_top = 0;
    int m_nextRow = 0;
    bool m_refused = false;
    std::vector<int> m_columnOf;  // the reduced column of each page column
    Picture m_drawing;
};

}  // namespace prismela
