#pragma once
#include "components/Accessible.h"
#include "core/CanvasTypes.h"
#include "screens/DrawingKeys.h"

#include <optional>
#include <vector>

namespace prismela {

class ChartScreen;

// The chart by the keyboard, while its picture has the focus: the arrows
// move a frame to the next cell in their direction, the gauges following it
// as they follow the pointer; Space or Enter selects the cell's colour into
// the swatch, as a click there does.
class ChartKeys : public DrawingKeys {
    Q_OBJECT
public:
    explicit ChartKeys(ChartScreen& chart);

    // The cell under the frame, as an index in the chart's table.
    int cell() const { return m_cell; }
    // A pixel of each cell where its own colour shows: a click there is a
    // click on that cell. Cells that show nowhere get none. Found again only
    // when the chart's colours have changed (a new gamma).
    const std::vector<std::optional<Point>>& cellPoints() const;
    // The cell that an arrow leads to from `cell`, given the cells' points.
    static std::optional<int> neighbour(const std::vector<std::optional<Point>>& points, int cell, Point direction);

protected:
    bool press(int key, Qt::KeyboardModifiers modifiers) override;
    void focusEntered() override;
    void paintMarks(QPainter& painter) override;

private:
    void moveTowards(Point direction);
    void hover(Telling telling = Telling::Spoken);

    ChartScreen& m_chart;
    int m_cell = 0;
    mutable std::vector<TColor> m_pointsColours;
    mutable std::vector<std::optional<Point>> m_points;
};

}  // namespace prismela
