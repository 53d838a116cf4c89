#include "Resources.h"

#include "Bmp.h"
#include "Messages.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QResource>

namespace prismela {

namespace {

// Pictures beyond this are refused before their pixels are read.
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

QString resourcePath(const QString& name, const char* suffix)
{
    return QStringLiteral(":/pictures/") + name.toUpper() + QLatin1String(suffix);
}

QString reasonOf(BmpError error)
{
    switch (error) {
    case BmpError::Truncated:
        return QStringLiteral("le fichier est tronqué");
    case BmpError::TooLarge:
        return QStringLiteral("ses dimensions sont trop grandes");
    case BmpError::Unsupported:
        return QStringLiteral("son format n'est pas pris en charge");
    case BmpError::NotBitmap:
    case BmpError::None:
        break;
    }
    return QStringLiteral("ce n'est pas une image bitmap");
}

EPlatformError incorrectBitmap(const QString& shownName, BmpError error)
{
    return EPlatformError(QStringLiteral("Image bitmap incorrecte : %1 (%2).").arg(shownName, reasonOf(error)));
}

Picture decodeOrThrow(std::span<const std::uint8_t> bytes, const QString& shownName)
{
    DecodedBmp decoded = decodeBmp(bytes);
    if (decoded.error != BmpError::None)
        throw incorrectBitmap(shownName, decoded.error);
    return std::move(decoded.picture);
}

std::span<const std::uint8_t> bytesOf(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())};
}

// The bytes of an embedded bitmap, read where they lie in the executable
// when it is stored uncompressed, as ours are; a compressed one is unpacked
// into 'unpacked', which must outlive the bytes.
std::span<const std::uint8_t> bitmapBytes(const QString& name, QByteArray& unpacked)
{
    const QResource resource(resourcePath(name, ".bmp"));
    if (!resource.isValid())
        throw EPlatformError(QStringLiteral("Ressource introuvable : %1").arg(name));
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return {resource.data(), std::size_t(resource.size())};
    unpacked = resource.uncompressedData();
    return bytesOf(unpacked);
}

}  // namespace

Picture Resources::bitmap(const QString& name)
{
    QByteArray unpacked;
    return decodeOrThrow(bitmapBytes(name, unpacked), name);
}

void Resources::drawBitmap(Canvas& canvas, int x, int y, const QString& name)
{
    QByteArray unpacked;
    const BmpError error = drawBmp(bitmapBytes(name, unpacked), canvas.surface(), x, y);
    if (error != BmpError::None)
        throw incorrectBitmap(name, error);
}

QPixmap Resources::pixmap(const QString& name)
{
    // With the format named and no guessing, Qt reads it with its own PNG
    // reader instead of loading every image plugin to ask each one.
    QImageReader reader(resourcePath(name, ".png"), "PNG");
    reader.setAutoDetectImageFormat(false);
    const QPixmap pixmap = QPixmap::fromImage(reader.read());
    if (pixmap.isNull())
        throw EPlatformError(QStringLiteral("Ressource introuvable : %1").arg(name));
    return pixmap;
}

QCursor Resources::cursor(const QString& name)
{
    // Hot spots of the program's cursors, where each one points.
    const QString key = name.toUpper();
    const QPoint hotSpot = key == QLatin1String("DEPLACER") ? QPoint(14, 15)
                           : key == QLatin1String("PINCEAU") ? QPoint(21, 14)
                                                             : QPoint(0, 0);
    return QCursor(pixmap(key), hotSpot.x(), hotSpot.y());
}

BitmapFile::BitmapFile(const QString& path)
{
    const QString shownName = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EPlatformError(QStringLiteral("Ne peut ouvrir le fichier %1").arg(shownName));
    if (file.size() > kMaxFileBytes)
        throw incorrectBitmap(shownName, BmpError::TooLarge);
    m_bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EPlatformError(QStringLiteral("Ne peut lire le fichier %1").arg(shownName));
    if (const BmpError error = checkBmp(bytesOf(m_bytes)); error != BmpError::None)
        throw incorrectBitmap(shownName, error);
}

// The bytes were found sound when read: neither can fail.
Picture BitmapFile::picture() const
{
    return decodeBmp(bytesOf(m_bytes)).picture;
}

void BitmapFile::drawOn(Canvas& canvas, int x, int y) const
{
    drawBmp(bytesOf(m_bytes), canvas.surface(), x, y);
}

}  // namespace prismela
