#include "DisplayScale.h"

#include <QGuiApplication>

#include <cmath>

namespace prismela {

namespace {

constexpr int kLargestZoom = 4;

// The desktop's scale for Qt: a factor for every screen, one by screen, and
// a resolution for the text (Xft.dpi, overridden by QT_FONT_DPI).
const char* const kDesktopScales[] = {"QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                                      "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY",
                                      "QT_USE_PHYSICAL_DPI", "QT_DEVICE_PIXEL_RATIO"};

}  // namespace

int zoomToFit(const ScreenRoom& room, QSize client)
{
    for (int zoom = kLargestZoom; zoom > 1; --zoom) {
        const QSize framed = client * zoom + room.frame;
        if (framed.width() <= room.area.width() && framed.height() <= room.area.height())
            return zoom;
    }
    return 1;
}

void settleScale(int zoom)
{
    // A screen of 144 dpi gives 2, not 1.5: every pixel a whole block.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    qunsetenv("QT_SCALE_FACTOR_ROUNDING_POLICY");
    if (zoom == 0) {
        bool read = false;
        const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&read);
        if (read && factor > 0)
            qputenv("QT_SCALE_FACTOR", QByteArray::number(std::max(1L, std::lround(factor))));
        return;
    }
    for (const char* name : kDesktopScales)
        qunsetenv(name);
    // The screen itself counts for 1, whatever Xft.dpi says; the zoom does the rest.
    qputenv("QT_FONT_DPI", "96");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(zoom));
}

}  // namespace prismela
