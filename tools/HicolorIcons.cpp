// The icon for the desktop's menus, at the sizes of the hicolor theme, and
// scalable.
#include "core/ColourRules.h"
#include "tools/Pictures.h"

#include <QDir>
#include <QFile>

#include <array>

namespace prismela::pictures {

namespace {

// Width and height of the SVG's coordinate space. It equals the largest raster size, so the disc
// positions match those of drawIcon(256).
constexpr int kScalableSize = 256;

// `more` carries any further attributes and goes in last, after the three numbers; an empty string
// leaves a plain circle, as the clip paths use.
QString circle(QPointF centre, qreal radius, const QString& more)
{
    return QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" %4/>")
        .arg(centre.x(), 0, 'f', 2)
        .arg(centre.y(), 0, 'f', 2)
        .arg(radius, 0, 'f', 2)
        .arg(more);
}

// Each channel is padded to two hex digits, so a level of 10 becomes 0a and the colour keeps its
// six digits.
QString fill(TColor colour)
{
    return QStringLiteral("fill=\"#%1%2%3\"")
        .arg(redOf(colour), 2, 16, QLatin1Char('0'))
        .arg(greenOf(colour), 2, 16, QLatin1Char('0'))
        .arg(blueOf(colour), 2, 16, QLatin1Char('0'));
}

// The raster icon's drawing as SVG: a black tile, the three discs of light,
// and where they overlap the sums of their colours, each overlap the later
// disc clipped to the earlier ones, so that any renderer gives the mix.
QString scalableIcon()
{
    const int size = kScalableSize;
    // The same 2-unit inset as the raster tile. With 252 units inside, the radius is 75.6 and the
    // discs span about 17.25 to 238.75 from top to bottom, leaving equal margins.
    const DiscLayout d = discsIn(QRectF(2, 2, size - 4, size - 4), DiscPlacement::Centred);
    const qreal r = d.radius;
    const QString red = fill(kLights[0]), green = fill(kLights[1]), blue = fill(kLights[2]);
    // Each arg call fills the lowest markers left, so the calls must follow the numbering: %1 the
    // size, %2 and %3 the clip circles, %4 the tile's side, %5 to %11 the painted circles. Those
    // paint in order: full discs, pairwise overlaps, then white over all three. The overlap
    // colours are literals, so a change to kLights must be repeated here.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n"
                          "  <title>Prismela</title>\n"
                          "  <defs>\n"
                          "    <clipPath id=\"red\">%2</clipPath>\n"
                          "    <clipPath id=\"green\">%3</clipPath>\n"
                          "    <clipPath id=\"red-and-green\" clip-path=\"url(#red)\">%3</clipPath>\n"
                          "  </defs>\n"
                          "  <rect x=\"0.5\" y=\"0.5\" width=\"%4\" height=\"%4\" rx=\"3.5\" fill=\"#000000\" "
                          "stroke=\"#282828\" stroke-width=\"1\"/>\n"
                          "  %5\n  %6\n  %7\n  %8\n  %9\n  %10\n  %11\n"
                          "</svg>\n")
        .arg(size)
        .arg(circle(d.first, r, QString()), circle(d.second, r, QString()))
        .arg(size - 1)
        .arg(circle(d.first, r, red), circle(d.second, r, green), circle(d.third, r, blue),
             circle(d.second, r, QStringLiteral("fill=\"#ffff00\" clip-path=\"url(#red)\"")),
             circle(d.third, r, QStringLiteral("fill=\"#ff00ff\" clip-path=\"url(#red)\"")),
             circle(d.third, r, QStringLiteral("fill=\"#00ffff\" clip-path=\"url(#green)\"")),
             circle(d.third, r, QStringLiteral("fill=\"#ffffff\" clip-path=\"url(#red-and-green)\"")));
}

bool writeScalableIcon(const QString& directory)
{
    const QString folder = directory + QStringLiteral("/scalable/apps");
    QFile file(folder + QStringLiteral("/prismela.svg"));
    // The folder must exist before the file is opened, since opening does not create it.
    return QDir().mkpath(folder) && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(scalableIcon().toUtf8()) > 0;
}

}  // namespace

bool writeHicolorIcons(const QString& directory)
{
    constexpr std::array kSizes = {16, 22, 24, 32, 48, 64, 128, 256};
    for (const int size : kSizes) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(directory).arg(size);
        // Each size is drawn afresh, not scaled, so the tile's edge stays one pixel wide. The
        // first failure stops the run and leaves the files already written.
        if (!QDir().mkpath(folder) || !drawIcon(size).save(folder + QStringLiteral("/prismela.png"), "PNG"))
            return false;
    }
    return writeScalableIcon(directory);
}

}  // namespace prismela::pictures
