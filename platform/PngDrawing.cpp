#include "PngDrawing.h"

#include "Bmp.h"
#include "CappedImage.h"
#include "LineDrawing.h"
#include "QtSurface.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <array>

namespace prismela {

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype kSignatureBytes = 8;

}  // namespace

bool hasPngSignature(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(kSignatureBytes) == QByteArray(kSignature, kSignatureBytes);
}

std::optional<QByteArray> pngAsMonochromeBitmap(const QString& path)
{
    QImageReader reader(path, "png");
    // Transparency counts as the paper's white.
    const QImage page = readCappedImage(reader, path, QStringLiteral("Image PNG"), Qt::white);
    const std::optional<Picture> drawing = lineDrawingOf(pictureOf(page));
    if (!drawing)
        return std::nullopt;
    constexpr std::array<TColor, 2> kBlackAndWhite = {clBlack, clWhite};
    const std::vector<std::uint8_t> bitmap = encodeBmp(*drawing, 1, kBlackAndWhite);
    return QByteArray(reinterpret_cast<const char*>(bitmap.data()), qsizetype(bitmap.size()));
}

}  // namespace prismela
