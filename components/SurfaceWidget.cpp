#include "SurfaceWidget.h"

#include "Handler.h"
#include "QtSurface.h"

#include <QPainter>
#include <QPaintEvent>

namespace prismela {

SurfaceWidget::SurfaceWidget(QWidget* parent) : QWidget(parent)
{
    // Every pixel is painted each time: nothing of the background shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void SurfaceWidget::makePicture(int width, int height, TColor fill)
{
    m_picture = Picture(width, height, fill);
    m_canvas.setSurface(m_picture.view());
}

void SurfaceWidget::SetStretch(bool on)
{
    m_stretch = on;
    update();
}

void SurfaceWidget::flush()
{
    const QRect drawn = rectOf(m_canvas.takeDrawnBox());
    if (!m_stretch || drawn.isEmpty()) {
        update(drawn);
        return;
    }
    // Stretched, the box is scaled to the widget, rounded outwards.
    const double sx = double(width()) / m_picture.width();
    const double sy = double(height()) / m_picture.height();
    update(QRectF(drawn.x() * sx, drawn.y() * sy, drawn.width() * sx, drawn.height() * sy).toAlignedRect());
}

void SurfaceWidget::paintEvent(QPaintEvent* e)
{
    runHandler([this] { beforePaint(); });
    QPainter painter(this);
    paintPicture(painter, e->region());
    if (m_overlay)
        m_overlay(painter);
}

void SurfaceWidget::paintPicture(QPainter& painter, const QRegion& region)
{
    // Each picture pixel becomes a block of device pixels, never blurred.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (m_picture.isEmpty()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    // A view of the words as they are: the backing store copies them as they come.
    const QImage image = imageOf(m_picture);
    if (m_stretch) {
        painter.drawImage(rect(), image);
        return;
    }
    // Each part shown is the same part of the picture; beyond a picture
    // smaller than the widget the background shows.
    for (const QRect& part : region.intersected(image.rect()))
        painter.drawImage(part, image, part);
    for (const QRect& part : region.subtracted(image.rect()))
        painter.fillRect(part, palette().window());
}

void SurfaceWidget::mousePressEvent(QMouseEvent* e)
{
    runHandler([&] { emit mouseDown(mouseOf(this, e)); });
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* e)
{
    runHandler([&] { emit mouseMove(mouseOf(this, e)); });
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* e)
{
    runHandler([&] { emit mouseUp(mouseOf(this, e)); });
}

}  // namespace prismela
