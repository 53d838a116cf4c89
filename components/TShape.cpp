/*
 * Paints a colour swatch as two nested filled rectangles and answers a tooltip request with the
 * name of the fill colour.
 */
#include "components/TShape.h"

#include "components/Accessible.h"
#include "platform/QtSurface.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace prismela {

TShape::TShape(QWidget* parent) : QWidget(parent) {}

void TShape::SetBrushColor(TColor c)
{
    // The bits above the 24 of colour are dropped first, so that they cannot make an equal colour
    // look changed.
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

bool TShape::event(QEvent* e)
{
    // The hint names the colour shown now, whatever it was when last set.
    if (e->type() == QEvent::ToolTip) {
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), colourName(m_brush), this);
        return true;
    }
    return QWidget::event(e);
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), qColorOf(m_pen));
    // Leaves a one-pixel rim of the pen's fill showing.
    painter.fillRect(rect().adjusted(1, 1, -1, -1), qColorOf(m_brush));
}

}  // namespace prismela
