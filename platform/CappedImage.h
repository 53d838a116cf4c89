#pragma once
#include <QColor>
#include <QImage>
#include <QString>

class QImageReader;

namespace prismela {

// The picture a reader holds, its declared size checked against the
// colouring pages' caps before anything is decoded, flattened over `paper`
// (transparency counts as the paper). Raises EPlatformError, "<kind>
// incorrecte : <file> (<why>).", when it is damaged or too large.
QImage readCappedImage(QImageReader& reader, const QString& path, const QString& kind, const QColor& paper);

}  // namespace prismela
