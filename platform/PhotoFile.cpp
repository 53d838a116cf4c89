#include "PhotoFile.h"

#include "Bmp.h"
#include "Messages.h"
#include "QtSurface.h"
#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace prismela {

namespace {

// The format that the file's first bytes announce, or nothing.
QByteArray formatOf(const QByteArray& head)
{
    if (head.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)))
        return "png";
    if (head.startsWith(QByteArray("\xFF\xD8\xFF", 3)))
        return "jpeg";
    return {};
}

EPlatformError incorrectPhoto(const QString& path, const QString& reason)
{
    return EPlatformError(QStringLiteral("Photo incorrecte : %1 (%2).").arg(QDir::toNativeSeparators(path), reason));
}

}  // namespace

std::optional<Picture> readPhoto(const QString& path, TColor paper)
{
    QFile file(path);
    if (!openRegularFile(file)) {
        const QString shown = QDir::toNativeSeparators(path);
        throw EPlatformError(QFileInfo::exists(path) ? QStringLiteral("Accès au fichier refusé : %1").arg(shown)
                                                     : QStringLiteral("Fichier introuvable : %1").arg(shown));
    }
    const QByteArray format = formatOf(file.peek(8));
    if (format.isEmpty())
        return std::nullopt;
    QImageReader reader(&file, format);
    reader.setAutoTransform(true);
    const QSize declared = reader.size();
    if (!declared.isValid() || declared.isEmpty())
        throw incorrectPhoto(path, QStringLiteral("le fichier est endommagé"));
    if (!bmpSizeAllowed(declared.width(), declared.height()))
        throw incorrectPhoto(path, QStringLiteral("ses dimensions sont trop grandes"));
    const QImage image = reader.read();
    if (image.isNull())
        throw incorrectPhoto(path, QStringLiteral("le fichier est endommagé"));
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(qColorOf(paper));
    QPainter(&flat).drawImage(0, 0, image);
    return pictureOf(flat);
}

}  // namespace prismela
