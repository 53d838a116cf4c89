/*
 * Recognises a PNG by its first bytes and turns a black and white page into bitmap bytes in
 * memory. The size is checked from the header, the image is decoded and flattened onto white, then
 * lineDrawingOf decides whether it can be stored at one bit a pixel.
 */
#include "PngDrawing.h"

#include "Bmp.h"
#include "LineDrawing.h"
#include "Messages.h"
#include "QtSurface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <array>

namespace prismela {

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
// Leaves out the literal's closing null, which the array also holds.
constexpr qsizetype kSignatureBytes = 8;

EPlatformError incorrectPng(const QString& path, const QString& reason)
{
    return EPlatformError(
        QStringLiteral("Image PNG incorrecte : %1 (%2).").arg(QDir::toNativeSeparators(path), reason));
}

}  // namespace

bool hasPngSignature(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    // A file shorter than eight bytes gives a shorter array, which compares unequal.
    return file.open(QIODevice::ReadOnly) && file.read(kSignatureBytes) == QByteArray(kSignature, kSignatureBytes);
}

std::optional<QByteArray> pngAsMonochromeBitmap(const QString& path)
{
    QImageReader reader(path, "png");
    const QSize declared = reader.size();
    if (!declared.isValid() || declared.isEmpty())
        throw incorrectPng(path, QStringLiteral("le fichier est endommagé"));
    if (!bmpSizeAllowed(declared.width(), declared.height()))
        throw incorrectPng(path, QStringLiteral("ses dimensions sont trop grandes"));
    const QImage image = reader.read();
    // A readable header does not promise readable pixels, so decoding can still fail here.
    if (image.isNull())
        throw incorrectPng(path, QStringLiteral("le fichier est endommagé"));

    // Transparency counts as the paper's white.
    QImage page(image.size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    // The temporary painter ends with this statement, so the drawing is finished before page is
    // read.
    QPainter(&page).drawImage(0, 0, image);
    const std::optional<Picture> drawing = lineDrawingOf(pictureOf(page));
    if (!drawing)
        return std::nullopt;
    constexpr std::array<TColor, 2> kBlackAndWhite = {clBlack, clWhite};
    const std::vector<std::uint8_t> bitmap = encodeBmp(*drawing, 1, kBlackAndWhite);
    // This constructor copies the bytes, so the result outlives the local vector.
    return QByteArray(reinterpret_cast<const char*>(bitmap.data()), qsizetype(bitmap.size()));
}

}  // namespace prismela
