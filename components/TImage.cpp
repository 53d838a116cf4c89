#include "TImage.h"

#include "Handler.h"
#include "QtSurface.h"

#include <QPainter>

#include <utility>

namespace prismela {

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

Picture& TImage::picture()
{
    if (m_picture.isEmpty()) {
        m_picture = Picture(std::max(width(), 1), std::max(height(), 1), clWhite);
        m_canvas.setSurface(m_picture.view());
    }
    // Taken out first: a held drawing that reads the picture finds none left.
    if (!m_heldDrawings.empty())
        for (const auto& drawing : std::exchange(m_heldDrawings, {}))
            drawing(m_canvas);
    return m_picture;
}

Canvas& TImage::canvas()
{
    picture();
    return m_canvas;
}

void TImage::drawWhenNeeded(std::function<void(Canvas&)> drawing)
{
    m_heldDrawings.push_back(std::move(drawing));
    update();
}

void TImage::flush()
{
    const QRect drawn = rectOf(m_canvas.takeDrawnBox());
    if (!m_stretch || drawn.isEmpty()) {
        update(drawn);
        return;
    }
    // Stretched, the box is scaled to the control, rounded outwards.
    const double sx = double(width()) / m_picture.width();
    const double sy = double(height()) / m_picture.height();
    update(QRectF(drawn.x() * sx, drawn.y() * sy, drawn.width() * sx, drawn.height() * sy).toAlignedRect());
}

void TImage::SetStretch(bool on)
{
    m_stretch = on;
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (!m_heldDrawings.empty())
        runHandler([this] { picture(); });
    if (m_picture.isEmpty()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    const QImage image = imageOf(m_picture);
    if (m_stretch) {
        painter.drawImage(rect(), image);
    } else {
        painter.fillRect(rect(), palette().window());
        painter.drawImage(QRect(0, 0, image.width(), image.height()), image);
    }
}

void TImage::mousePressEvent(QMouseEvent* e)
{
    if (OnMouseDown)
        runHandler([&] { OnMouseDown(mouseOf(this, e)); });
}

void TImage::mouseMoveEvent(QMouseEvent* e)
{
    if (OnMouseMove)
        runHandler([&] { OnMouseMove(mouseOf(this, e)); });
}

}  // namespace prismela
