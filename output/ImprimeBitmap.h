#pragma once
#include <QImage>
#include <QPainter>

namespace prismela {

// Draws the whole bitmap stretched into the rectangle (x, y, width, height)
// of the printer page, as 24-bit pixels, each one a block of device pixels.
// The bitmap is not changed.
void ImprimeBitmap(QPainter& target, int x, int y, int width, int height, const QImage& bitmap);

}  // namespace prismela
