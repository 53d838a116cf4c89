#pragma once
#include "core/Picture.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace prismela::pictures {

// Each picture of the program, drawn from code. The exact ones are drawn with
// the program's own canvas, so that their pixels are what the tables promise.
Picture drawPlageAdd();  // 480 x 366, the 16 standard colours
Picture drawPlageSou();  // 480 x 366, black and white
Picture drawPots();      // 477 x 78, black and white
Picture drawDoigt();     // 25 x 25, black and white
Picture drawClown();     // 477 x 286, black and white

// A toolbar glyph, the icon, the about picture or a cursor, by its resource
// name, as one PNG file for each scale from 1 to 4 (SBADDITIF.png,
// SBADDITIF@2x.png ... SBADDITIF@4x.png). False for a name it does not know
// or when a file cannot be written.
bool writeGlyph(const QString& directory, const QString& name);

// Where three discs sit in a square: the toolbar's glyph puts them a little
// low, as the disc screen does; the icon centres them in its tile.
enum class DiscPlacement { AsTheGlyph, Centred };
struct DiscLayout {
    QPointF first, second, third;
    qreal radius;
};
DiscLayout discsIn(const QRectF& area, DiscPlacement placement);

// The program's icon, the three discs of light, size x size pixels.
QImage drawIcon(int size);
// The icon at each size of the desktop's icon theme, as
// SIZExSIZE/apps/prismela.png under `directory`, and as scalable/apps/prismela.svg,
// the same discs written as SVG text. False when one cannot be written.
bool writeHicolorIcons(const QString& directory);

}  // namespace prismela::pictures
