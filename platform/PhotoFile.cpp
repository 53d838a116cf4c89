#include "platform/PhotoFile.h"

#include "platform/CappedImage.h"
#include "platform/PictureFile.h"
#include "platform/QtSurface.h"

#include <QBuffer>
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
    // Read once, under the pictures' cap, with the French reason on failure.
    const PictureFile file(path);
    const QByteArray format = formatOf(file.bytes());
    if (format.isEmpty())
        return std::nullopt;
    QBuffer buffer;
    buffer.setData(file.bytes());
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(true);
    return pictureOf(readCappedImage(reader, path, QStringLiteral("Photo"), qColorOf(paper)));
}

}  // namespace prismela
