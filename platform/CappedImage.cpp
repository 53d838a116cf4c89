/*
 * Checks the announced size, decodes, then paints the pixels onto an opaque sheet; a refusal
 * before the painting throws an error built by one lambda.
 */
#include "platform/CappedImage.h"

#include "core/Bmp.h"
#include "platform/Messages.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>

namespace prismela {

QImage readCappedImage(QImageReader& reader, const QString& path, const QString& kind, const QColor& paper)
{
    const auto incorrect = [&](const QString& reason) {
        return EPlatformError(
            QStringLiteral("%1 incorrecte : %2 (%3).").arg(kind, QDir::toNativeSeparators(path), reason));
    };
    // A format that cannot tell its size before decoding gives an invalid size, so it is refused
    // here as damaged.
    const QSize declared = reader.size();
    if (!declared.isValid() || declared.isEmpty())
        throw incorrect(QStringLiteral("le fichier est endommagé"));
    if (!bmpSizeAllowed(declared.width(), declared.height()))
        throw incorrect(QStringLiteral("ses dimensions sont trop grandes"));
    const QImage image = reader.read();
    if (image.isNull())
        throw incorrect(QStringLiteral("le fichier est endommagé"));
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(paper);
    // The temporary painter ends with this statement, before flat is returned.
    QPainter(&flat).drawImage(0, 0, image);
    return flat;
}

}  // namespace prismela
