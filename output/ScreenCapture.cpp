#include "ScreenCapture.h"

#include "QtSurface.h"
#include "ScreenContext.h"

#include <QPainter>

#include <algorithm>

namespace prismela {

namespace {

// The surface that a screen code names, viewed in place, not copied.
QImage surfaceOf(const ScreenSurfaces& s, int ecran)
{
    switch (ecran) {
    case ecAdditif:
    case ecSoustractif:
        return s.MPAddSous->surfaceImage();
    case ecPlageAdd:
        return s.MPPlageAdd->surfaceImage();
    case ecLumino:
        return s.MPLumino->surfaceImage();
    case ecPlageSous:
        return s.MPPlageSous->surfaceImage();
    case ecPeindre:
        return imageOf(s.ImageAPeindre->picture());
    default:
        return imageOf(s.ImageNuancier->picture());
    }
}

QImage topRows(const QImage& surface, int rowsDropped)
{
    const int rows = std::max(surface.height() - rowsDropped, 0);
    return surface.copy(0, 0, surface.width(), rows).convertToFormat(QImage::Format_RGB888);
}

}  // namespace

QImage capturePourImpression(const ScreenSurfaces& surfaces, int ecran)
{
    const QImage surface = surfaceOf(surfaces, ecran);
    switch (ecran) {
    case ecPlageAdd:
    case ecPlageSous:
        return topRows(surface, 17);
    case ecPeindre:
        return topRows(surface, 20);
    default:
        return topRows(surface, 0);
    }
}

QImage capturePourPressePapiers(const ScreenSurfaces& surfaces, int ecran)
{
    const QImage surface = surfaceOf(surfaces, ecran);
    if (ecran != ecPlageAdd && ecran != ecPlageSous)
        return topRows(surface, 0);
    // The picture keeps the surface's size; what lies below the copied rows stays white.
    QImage copy(surface.size(), QImage::Format_RGB888);
    copy.fill(Qt::white);
    QPainter painter(&copy);
    painter.drawImage(0, 0, topRows(surface, 20));
    return copy;
}

}  // namespace prismela
