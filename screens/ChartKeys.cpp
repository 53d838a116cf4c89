/*
 * Moves a frame from cell to cell with the arrow keys and turns key presses into mouse events for
 * the chart, so that gauges and swatch react as they do to the pointer. For each cell cellPoints
 * looks for a pixel that shows the cell's own colour; neighbour measures distances between these
 * points, and the mouse events are sent at them. The frame's place is m_cell, an index from 0 in
 * the order of CellulesNuancier, one less than the number given to tableEntry. A cell without a
 * point can be neither hovered nor selected.
 */
#include "screens/ChartKeys.h"

#include "components/Accessible.h"
#include "components/FocusMarks.h"
#include "screens/ArrowKeys.h"
#include "screens/ChartScreen.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace prismela {

namespace {

QPolygon polygonOf(const std::array<Point, 4>& corners)
{
    QPolygon polygon;
    for (const Point& corner : corners)
        polygon << QPoint(corner.x, corner.y);
    return polygon;
}

MouseEvent mouseAt(Point at)
{
    MouseEvent m;
    m.button = Qt::LeftButton;
    m.buttons = Qt::LeftButton;
    m.x = at.x;
    m.y = at.y;
    return m;
}

}  // namespace

ChartKeys::ChartKeys(ChartScreen& chart) : DrawingKeys(chart.image()), m_chart(chart)
{
    setAccessibleRole(chart.image(), QAccessible::Graphic);
}

const std::vector<std::optional<Point>>& ChartKeys::cellPoints() const
{
    Picture& picture = m_chart.image()->picture();
    const auto cells = ChartScreen::CellulesNuancier(picture.width(), picture.height());
    std::vector<TColor> colours;
    for (std::size_t k = 0; k < cells.size(); ++k)
        colours.push_back(m_chart.tableEntry(int(k) + 1));
    // Each key press comes through here, so the points are kept with the colours they were found
    // for and searched again only when those differ.
    if (colours == m_pointsColours)
        return m_points;
    m_pointsColours = colours;
    m_points.clear();
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const TColor own = colours[k];
        // Most cells show their colour at their middle, or halfway from it
        // to a corner (the half-covered ones); only the others are searched.
        const std::array<Point, 4>& corners = cells[k];
        // Corners (100, 100), (108, 114), (92, 114) and (84, 100) have their middle at (96, 107);
        // the first halfway point tried is then (98, 103).
        const Point middle{(corners[0].x + corners[1].x + corners[2].x + corners[3].x) / 4,
                           (corners[0].y + corners[1].y + corners[2].y + corners[3].y) / 4};
        std::optional<Point> found;
        if (picture.pixel(middle.x, middle.y) == own)
            found = middle;
        for (std::size_t c = 0; c < corners.size() && !found; ++c) {
            const Point halfway{(middle.x + corners[c].x) / 2, (middle.y + corners[c].y) / 2};
            if (picture.pixel(halfway.x, halfway.y) == own)
                found = halfway;
        }
        if (found) {
            m_points.push_back(found);
            continue;
        }
        const QPolygon polygon = polygonOf(cells[k]);
        const QRect box = polygon.boundingRect();
        // The middle of the pixels inside the cell that show its colour,
        // then the one of them nearest to it.
        std::vector<Point> shown;
        long sumX = 0;
        long sumY = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                // The colour alone is not enough, since another cell inside the bounding box may
                // show the same one.
                if (picture.pixel(x, y) == own && polygon.containsPoint(QPoint(x, y), Qt::OddEvenFill)) {
                    shown.push_back({x, y});
                    sumX += x;
                    sumY += y;
                }
            }
        }
        if (shown.empty()) {
            // The empty entry keeps the indexes of m_points in step with the cells.
            m_points.push_back(std::nullopt);
            continue;
        }
        const Point centre{int(sumX / long(shown.size())), int(sumY / long(shown.size()))};
        const auto distance = [&centre](Point p) { return std::abs(p.x - centre.x) + std::abs(p.y - centre.y); };
        // The centre itself may lie on a pixel that another cell covers. Of equally near pixels,
        // the first in reading order is taken.
        m_points.push_back(*std::min_element(shown.begin(), shown.end(),
                                           [&](Point a, Point b) { return distance(a) < distance(b); }));
    }
    return m_points;
}

void ChartKeys::focusEntered()
{
    // Come by the keyboard, the gauges show the framed cell; a click leaves
    // them to the pointer.
    if (FocusMarks::instance().keyboardInUse())
        hover(Telling::Quiet);
}

bool ChartKeys::press(int key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (const std::optional<Point> at = cellPoints()[std::size_t(m_cell)]) {
            m_chart.ImageNuancierMouseDown(mouseAt(*at));
            tellDescription(m_chart.image(),
                            QStringLiteral("Couleur choisie : ") + colourName(m_chart.chosenColour()));
        }
        return true;
    }
    // Shift is left out, so that neighbour gets a step of one pixel and its distances come out in
    // pixels.
    const Point direction = arrowStep(key, Qt::NoModifier);
    if (direction.x == 0 && direction.y == 0)
        return false;
    moveTowards(direction);
    return true;
}

void ChartKeys::moveTowards(Point direction)
{
    const std::vector<std::optional<Point>>& points = cellPoints();
    const std::optional<Point> from = points[std::size_t(m_cell)];
    if (!from) {
        // A gamma that hides the frame's cell: the frame starts again from the first one shown.
        const auto shown = std::find_if(points.begin(), points.end(), [](const auto& p) { return p.has_value(); });
        // When no cell is shown at all, m_cell stays where it is and hover does nothing.
        if (shown != points.end())
            m_cell = int(shown - points.begin());
        hover();
        m_chart.image()->update();
        return;
    }
    const std::optional<int> best = neighbour(points, m_cell, direction);
    if (!best)
        return;
    m_cell = *best;
    hover();
    m_chart.image()->update();
}

std::optional<int> ChartKeys::neighbour(const std::vector<std::optional<Point>>& points, int cell, Point direction)
{
    const std::optional<Point> from = points[std::size_t(cell)];
    if (!from)
        return std::nullopt;
    // The nearest cell ahead, a step sideways counting twice a step ahead.
    std::optional<int> best;
    int bestScore = std::numeric_limits<int>::max();
    for (std::size_t k = 0; k < points.size(); ++k) {
        if (!points[k])
            continue;
        const int dx = points[k]->x - from->x;
        const int dy = points[k]->y - from->y;
        const int ahead = dx * direction.x + dy * direction.y;
        const int aside = std::abs(dx * direction.y - dy * direction.x);
        // This drops the cell itself, those behind it and those too far aside. Going right from
        // (100, 100), a cell at (116, 100) scores 16; one at (108, 114) is 8 ahead and 14 aside,
        // so it stays in with a score of 36; one at (104, 114) is out, 14 being more than 2 x 4.
        if (ahead <= 0 || aside > 2 * ahead)
            continue;
        const int score = ahead + 2 * aside;
        // On equal scores the cell of the lower index wins.
        if (score < bestScore) {
            bestScore = score;
            best = int(k);
        }
    }
    return best;
}

void ChartKeys::hover(Telling telling)
{
    const std::optional<Point> at = cellPoints()[std::size_t(m_cell)];
    if (!at)
        return;
    m_chart.ImageNuancierMouseMove(mouseAt(*at));
    tellDescription(m_chart.image(), colourName(m_chart.tableEntry(m_cell + 1)), telling);
}

void ChartKeys::paintMarks(QPainter& painter)
{
    const auto cells = ChartScreen::CellulesNuancier(m_chart.image()->width(), m_chart.image()->height());
    QPainterPath outline;
    outline.addPolygon(polygonOf(cells[std::size_t(m_cell)]));
    // addPolygon leaves the path open; without this the side from the last corner back to the
    // first would be missing.
    outline.closeSubpath();
    paintMarkLine(painter, outline);
}

}  // namespace prismela
