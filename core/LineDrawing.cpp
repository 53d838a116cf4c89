/*
 * Turns a page into pure black and white, shrinking it when it is larger than its room. The
 * constructor settles the fitted size, the white picture and the column map; addRow then takes the
 * rows in order from the top and adds ink, and take hands the picture over at the end. One
 * coloured pixel refuses the page for good. lineDrawingOf uses the same path with a room of the
 * picture's own size, so nothing is shrunk.
 */
#include "core/LineDrawing.h"

#include "core/Rounding.h"

#include <algorithm>

namespace prismela {

namespace {

constexpr int kGreySpread = 16;
constexpr int kHalf = 128;

bool hasColour(TColor c)
{
    const int r = redOf(c);
    const int g = greenOf(c);
    const int b = blueOf(c);
    // A spread of exactly 16 still passes as grey; 17 is colour.
    return std::max({r, g, b}) - std::min({r, g, b}) > kGreySpread;
}

bool isInk(TColor c)
{
    // Compares the plain sum with 384: a grey of 127 sums to 381 and is ink, one of 128 is not.
    return redOf(c) + greenOf(c) + blueOf(c) < 3 * kHalf;
}

// One side reduced by the same ratio as the side that fills the room, never
// to nothing.
int reducedSide(std::int64_t side, std::int64_t filledRoom, std::int64_t filledSide)
{
    return std::max(1, int(roundHalfEven((long double)(side) * filledRoom / filledSide)));
}

}  // namespace

FittedLineDrawing::FittedLineDrawing(int width, int height, int roomWidth, int roomHeight)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_fittedWidth(m_width), m_fittedHeight(m_height)
{
    // A page that fits is kept at its size, without offset or edge lines.
    if (m_width <= roomWidth && m_height <= roomHeight) {
        m_drawing = Picture(m_width, m_height, clWhite);
    } else {
        // The side that is the larger against its room fills it.
        if (std::int64_t(m_width) * roomHeight >= std::int64_t(m_height) * roomWidth) {
            // A 1000 x 400 page in a 476 x 285 room compares 285000 with 190400, so the width
            // fills the room: 476 wide, 190 high, with 47 rows above.
            m_fittedWidth = roomWidth;
            m_fittedHeight = std::min(roomHeight, reducedSide(m_height, roomWidth, m_width));
        } else {
            m_fittedHeight = roomHeight;
            m_fittedWidth = std::min(roomWidth, reducedSide(m_width, roomHeight, m_height));
        }
        m_left = (roomWidth - m_fittedWidth) / 2;
        m_top = (roomHeight - m_fittedHeight) / 2;
        m_drawing = Picture(roomWidth, roomHeight, clWhite);
        drawEdges();
    }
    // Worked out once because every row uses the same columns. The division rounds down, so the
    // last column stays within the fitted width.
    m_columnOf.resize(std::size_t(m_width));
    for (int x = 0; x < m_width; ++x)
        m_columnOf[std::size_t(x)] = m_left + int(std::int64_t(x) * m_fittedWidth / m_width);
}

void FittedLineDrawing::drawEdges()
{
    // Only where there is room: a side that fills the room has none, and its
    // edge lies under the frame.
    const int right = m_left + m_fittedWidth;
    const int bottom = m_top + m_fittedHeight;
    // Both loops include the corners, so the outline has no gap there.
    for (int x = m_left - 1; x <= right; ++x) {
        m_drawing.setPixel(x, m_top - 1, clBlack);
        m_drawing.setPixel(x, bottom, clBlack);
    }
    for (int y = m_top - 1; y <= bottom; ++y) {
        m_drawing.setPixel(m_left - 1, y, clBlack);
        m_drawing.setPixel(right, y, clBlack);
    }
}

bool FittedLineDrawing::addRow(std::span<const TColor> row)
{
    // False also answers a row beyond the page's height, not only colour.
    if (m_refused || m_nextRow >= m_height)
        return false;
    const int y = m_top + int(std::int64_t(m_nextRow) * m_fittedHeight / m_height);
    ++m_nextRow;
    for (int x = 0; x < m_width; ++x) {
        const TColor c = row[std::size_t(x)];
        if (hasColour(c)) {
            m_refused = true;
            return false;
        }
        // Ink is only added, never wiped: when several page pixels fold into one, a later white
        // one can't erase a line.
        if (isInk(c))
            m_drawing.setPixel(m_columnOf[std::size_t(x)], y, clBlack);
    }
    return true;
}

std::optional<Picture> lineDrawingOf(const Picture& overWhite)
{
    FittedLineDrawing drawing(overWhite.width(), overWhite.height(), overWhite.width(), overWhite.height());
    std::vector<TColor> row(std::size_t(overWhite.width()));
    for (int y = 0; y < overWhite.height(); ++y) {
        for (int x = 0; x < overWhite.width(); ++x)
            row[std::size_t(x)] = overWhite.pixel(x, y);
        if (!drawing.addRow(row))
            return std::nullopt;
    }
    return drawing.take();
}

}  // namespace prismela
