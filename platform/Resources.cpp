#include "platform/Resources.h"

#include "core/Bmp.h"
#include "platform/Messages.h"
#include "platform/RegularFile.h"
#include "platform/ScaledIconEngine.h"

#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QResource>

#include <algorithm>
#include <cmath>

namespace prismela {

namespace {

QString resourcePath(const QString& name, const QString& suffix)
{
    return QStringLiteral(":/pictures/") + name.toUpper() + suffix;
}

// NAME.png at 1x, NAME@2x.png and on above.
QString scaledPath(const QString& name, int scale)
{
    return resourcePath(name, scale == 1 ? QStringLiteral(".png") : QStringLiteral("@%1x.png").arg(scale));
}

EPlatformError missing(const QString& name)
{
    return EPlatformError(QStringLiteral("Ressource introuvable : %1").arg(name));
}

// One of the two pictures side by side in `both`, with its ratio.
QPixmap halfOf(const QPixmap& both, int index)
{
    const int half = both.width() / 2;
    QPixmap picture = both.copy(index * half, 0, half, both.height());
    picture.setDevicePixelRatio(both.devicePixelRatio());
    return picture;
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

// The bytes of an embedded picture, read where they lie in the executable
// when it is stored as it is. A packed one is unpacked at its first use and
// kept: a screen draws its picture at every repaint, and unpacking it each
// time would cost more than the drawing.
std::span<const std::uint8_t> resourceBytes(const QString& name, const QString& suffix)
{
    const QResource resource(resourcePath(name, suffix));
    if (!resource.isValid())
        throw missing(name);
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return {resource.data(), std::size_t(resource.size())};
    // Drawn from the GUI thread only.
    static QHash<QString, QByteArray> unpacked;
    const QString path = resource.absoluteFilePath();
    auto kept = unpacked.constFind(path);
    if (kept == unpacked.constEnd())
        kept = unpacked.insert(path, resource.uncompressedData());
    return bytesOf(*kept);
}

}  // namespace

Picture Resources::bitmap(const QString& name)
{
    return decodeOrThrow(resourceBytes(name, QStringLiteral(".bmp")), name);
}

namespace {

// The decoder writes the surface's words itself, and only it reads the
// picture's size: the canvas is told of all that lies past the picture's corner.
BmpError drawBmpOn(Canvas& canvas, std::span<const std::uint8_t> bytes, int x, int y)
{
    canvas.noteDrawn(x, y, canvas.width(), canvas.height());
    return drawBmp(bytes, canvas.surface(), x, y);
}

}  // namespace

void Resources::drawBitmap(Canvas& canvas, int x, int y, const QString& name)
{
    const BmpError error = drawBmpOn(canvas, resourceBytes(name, QStringLiteral(".bmp")), x, y);
    if (error != BmpError::None)
        throw incorrectBitmap(name, error);
}

int Resources::pictureScale()
{
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return std::clamp(int(std::lround(ratio)), 1, kLargestScale);
}

QPixmap Resources::pixmap(const QString& name, int scale)
{
    const QString path = scaledPath(name, scale);
    if (!QResource(path).isValid())
        throw missing(name);
    QPixmap picture(path, "PNG");
    if (picture.isNull())
        throw EPlatformError(QStringLiteral("Ressource illisible : %1").arg(name));
    picture.setDevicePixelRatio(scale);
    return picture;
}

QPixmap Resources::pixmap(const QString& name)
{
    return pixmap(name, pictureScale());
}

QSize Resources::pictureSize(const QString& name)
{
    const QString path = scaledPath(name, 1);
    if (!QResource(path).isValid())
        throw missing(name);
    return QImageReader(path, "PNG").size();
}

QIcon Resources::icon(const QString& name, IconLayout layout)
{
    for (int scale = 1; scale <= kLargestScale; ++scale)
        if (!QResource(scaledPath(name, scale)).isValid())
            throw missing(name);
    const auto addScale = [name, layout](QIcon& icon, int scale) {
        const QPixmap picture = pixmap(name, scale);
        if (layout == IconLayout::Whole) {
            icon.addPixmap(picture);
            return;
        }
        icon.addPixmap(halfOf(picture, 0));
        icon.addPixmap(halfOf(picture, 1), QIcon::Disabled);
    };
    return QIcon(new ScaledIconEngine(addScale, kLargestScale));
}

QCursor Resources::cursor(const QString& name)
{
    // Hot spots of the program's cursors, where each one points, in points.
    const QString key = name.toUpper();
    const QPoint hotSpot = key == QLatin1String("DEPLACER") ? QPoint(14, 15)
                           : key == QLatin1String("PINCEAU") ? QPoint(21, 14)
                                                             : QPoint(0, 0);
    // X takes the hot spot in the picture's own pixels, whatever its ratio.
    const int scale = pictureScale();
    return QCursor(pixmap(key, scale), hotSpot.x() * scale, hotSpot.y() * scale);
}

BitmapFile::BitmapFile(const QString& path)
{
    const QString shownName = QDir::toNativeSeparators(path);
    WholeFile file = readRegularFile(path, kMaxBytes);
    if (file.failure == ReadFailure::Unreadable)
        throw EPlatformError(QStringLiteral("Ne peut lire le fichier %1").arg(shownName));
    if (file.failure != ReadFailure::None)
        throw EPlatformError(QStringLiteral("Ne peut ouvrir le fichier %1").arg(shownName));
    m_bytes = std::move(file.bytes);
    if (const BmpError error = checkBmp(bytesOf(m_bytes)); error != BmpError::None)
        throw incorrectBitmap(shownName, error);
}

BitmapFile BitmapFile::fromBytes(QByteArray bytes, const QString& shownName)
{
    BitmapFile file;
    file.m_bytes = std::move(bytes);
    if (const BmpError error = checkBmp(bytesOf(file.m_bytes)); error != BmpError::None)
        throw incorrectBitmap(QDir::toNativeSeparators(shownName), error);
    return file;
}

// The bytes were found sound when read: neither can fail.
Picture BitmapFile::picture() const
{
    return decodeBmp(bytesOf(m_bytes)).picture;
}

void BitmapFile::drawOn(Canvas& canvas, int x, int y) const
{
    drawBmpOn(canvas, bytesOf(m_bytes), x, y);
}

}  // namespace prismela
