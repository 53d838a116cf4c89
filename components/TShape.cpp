/*
 * Paints a bordered swatch from two stored colours, asking for a repaint only when one really
 * changes.
 */
#include "TShape.h"

#include "QtSurface.h"

#include <QPainter>

namespace prismela {

TShape::TShape(QWidget* parent) : QWidget(parent) {}

void TShape::SetBrushColor(TColor c)
{
    c &= 0xFFFFFFu;
    if (c != m_brush) {
        m_brush = c;
        update();
    }
}

void TShape::SetPenColor(TColor c)
{
    c &= 0xFFFFFFu;
    if (c != m_pen) {
        m_pen = c;
        update();
    }
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The pen colour fills everything first; the inset brush fill leaves its one-pixel border
    // showing.
    painter.fillRect(rect(), qColorOf(m_pen));
    painter.fillRect(rect().adjusted(1, 1, -1, -1), qColorOf(m_brush));
}

}  // namespace prismela
