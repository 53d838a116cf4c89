#include "PhotoFile.h"

#include "CappedImage.h"
#include "Messages.h"
#include "QtSurface.h"
#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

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
    const QImage flat = readCappedImage(reader, path, QStringLiteral("Photo"), qColorOf(paper));
    return pictureOf(flat);
}

}  // namespace prismela
