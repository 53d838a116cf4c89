#include "components/SurfaceWidget.h"

#include "platform/Handler.h"
#include "platform/QtSurface.h"

#include <QPainter>
#include <QPaintEvent>

#include <cmath>
#include <utility>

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
    flush(m_canvas.takeDrawnBox());
}

void SurfaceWidget::flush(const PixelBox& changed)
{
    const QRect shown = shownRect(changed);
    // Drawn just before a paint, the box waits to be shown by that paint.
    if (m_beforePaint)
        m_drawnBeforePaint += shown;
    else
        update(shown);
}

QRect SurfaceWidget::shownRect(const PixelBox& changed) const
{
    const QRect drawn = rectOf(changed);
    if (!m_stretch || drawn.isEmpty())
        return drawn;
    // Stretched, the box is scaled to the widget, rounded outwards.
    const double sx = double(width()) / m_picture.width();
    const double sy = double(height()) / m_picture.height();
    return QRectF(drawn.x() * sx, drawn.y() * sy, drawn.width() * sx, drawn.height() * sy).toAlignedRect();
}

void SurfaceWidget::paintEvent(QPaintEvent* e)
{
    m_beforePaint = true;
    runHandler([this] { beforePaint(); });
    m_beforePaint = false;
    QPainter painter(this);
    paintPicture(painter, e->region());
    if (m_overlay)
        m_overlay(painter);
    // What was drawn beyond this paint's region is shown at the next one;
    // asking for all of it would paint the picture twice.
    const QRegion beyond = std::exchange(m_drawnBeforePaint, QRegion()).subtracted(e->region());
    if (!beyond.isEmpty())
        update(beyond);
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
    const std::optional<BlockScale> halfZoom = halfZoomBlocks(this);
    for (const QRect& part : region.intersected(image.rect())) {
        if (halfZoom)
            drawEnlarged(painter, part, *halfZoom);
        else
            painter.drawImage(part, image, part);
    }
    for (const QRect& part : region.subtracted(image.rect()))
        painter.fillRect(part, palette().window());
}

void SurfaceWidget::drawEnlarged(QPainter& painter, const QRect& part, const BlockScale& blocks)
{
    // Qt would sample the picture at each device pixel's centre, which at
    // 1.5 does not always land in the block that the mouse reads: the
    // device pixels are written here, in whole blocks, and copied as they are.
    // A pixel more around: Qt rounds the part's device edges outwards.
    const QRect around = part.adjusted(-1, -1, 1, 1).intersected(QRect(0, 0, m_picture.width(), m_picture.height()));
    const qreal ratio = devicePixelRatioF();
    // At the picture's right and bottom edges, up to the half device pixel
    // that Qt rounds up to a whole one.
    const auto end = [&](int last, int size) {
        return last + 1 == size ? int(std::ceil(size * ratio)) : blocks.firstDevice(last + 1);
    };
    const int left = blocks.firstDevice(around.left());
    const int top = blocks.firstDevice(around.top());
    QImage enlarged(end(around.right(), m_picture.width()) - left, end(around.bottom(), m_picture.height()) - top,
                    QImage::Format_RGB32);
    blocks.enlarge(m_picture.view(), left, top, enlarged.width(), enlarged.height(),
                   reinterpret_cast<std::uint32_t*>(enlarged.bits()), int(enlarged.bytesPerLine() / 4));
    enlarged.setDevicePixelRatio(ratio);
    // A widget at an odd point starts on half a device pixel: its blocks
    // start on the next whole one, where the mouse reads them, and each
    // device pixel's centre falls well inside its block.
    const QPointF origin = painter.deviceTransform().map(QPointF(0, 0));
    const auto shift = [](qreal at) { return std::ceil(at - 1e-3) - at; };
    painter.drawImage(QPointF((left + shift(origin.x())) / ratio, (top + shift(origin.y())) / ratio), enlarged);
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
