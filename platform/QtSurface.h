#pragma once
#include "core/Canvas.h"
#include "core/Colour.h"
#include "core/Picture.h"

#include <QColor>
#include <QImage>
#include <QRect>

namespace prismela {

// The QImage that shows a surface's words as they are, without a copy.
inline QImage imageOf(const SurfaceView& s)
{
    return QImage(reinterpret_cast<uchar*>(s.bits), s.width, s.height, s.stride * 4, QImage::Format_RGB32);
}

inline QImage imageOf(Picture& p)
{
    return imageOf(p.view());
}

// A copy of a QImage as a picture (used where Qt produced the pixels).
inline Picture pictureOf(const QImage& image)
{
    const QImage words = image.convertToFormat(QImage::Format_RGB32);
    Picture p(words.width(), words.height());
    for (int y = 0; y < words.height(); ++y) {
        const auto* src = reinterpret_cast<const std::uint32_t*>(words.constScanLine(y));
        std::copy(src, src + words.width(), p.bits() + std::ptrdiff_t(y) * words.width());
    }
    return p;
}

inline QRect rectOf(const PixelBox& box)
{
    return box.isEmpty() ? QRect() : QRect(box.left, box.top, box.width(), box.height());
}

inline QColor qColorOf(TColor c)
{
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

inline TColor colourOf(const QColor& c)
{
    return rgb(c.red(), c.green(), c.blue());
}

}  // namespace prismela
