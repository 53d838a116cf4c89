#include "output/ScreenCapture.h"

#include <QPainter>

#include <algorithm>

namespace prismela {

namespace {

QImage topRows(const QImage& surface, int rowsDropped)
{
    const int rows = std::max(surface.height() - rowsDropped, 0);
    return surface.copy(0, 0, surface.width(), rows).convertToFormat(QImage::Format_RGB888);
}

}  // namespace

QImage capturePourImpression(const Capture& capture)
{
    return topRows(capture.surface, capture.rowsDroppedByPrinting);
}

QImage clipboardCapture(const Capture& capture)
{
    if (capture.rowsBlankOnClipboard == 0)
        return topRows(capture.surface, 0);
    // The picture keeps the surface's size; what lies below the copied rows stays white.
    QImage copy(capture.surface.size(), QImage::Format_RGB888);
    copy.fill(Qt::white);
    QPainter painter(&copy);
    painter.drawImage(0, 0, topRows(capture.surface, capture.rowsBlankOnClipboard));
    return copy;
}

}  // namespace prismela
