/*
 * Loads a chosen file into memory in the constructor, then answers from those bytes. Callers can
 * test the format first, then ask for a bitmap directly or for a PNG converted to one; both ways
 * end in BitmapFile::fromBytes, which checks the result.
 */
#include "platform/PictureFile.h"

#include "platform/Messages.h"
#include "platform/PngDrawing.h"
#include "platform/RegularFile.h"

#include <QDir>

namespace prismela {

namespace {

QString reasonOf(ReadFailure failure, const QString& shownName)
{
    switch (failure) {
    case ReadFailure::Missing:
        return QStringLiteral("Fichier introuvable : %1").arg(shownName);
    case ReadFailure::Denied:
        return QStringLiteral("Accès au fichier refusé : %1").arg(shownName);
    case ReadFailure::Unreadable:
    case ReadFailure::None:
        break;
    }
    return QStringLiteral("Ne peut lire le fichier %1").arg(shownName);
}

}  // namespace

PictureFile::PictureFile(const QString& path) : m_path(path)
{
    // Special files and oversized ones raise from inside this call; the other failures come back
    // as a value and are worded by reasonOf.
    WholeFile file = readRegularFile(path, BitmapFile::kMaxBytes);
    if (file.failure != ReadFailure::None)
        throw EPlatformError(reasonOf(file.failure, QDir::toNativeSeparators(path)));
    m_bytes = std::move(file.bytes);
}

bool PictureFile::isPng() const
{
    return hasPngSignature(m_bytes);
}

bool PictureFile::isMonochromeBitmap() const
{
    constexpr qsizetype kBitsPerPixel = 28;
    if (m_bytes.size() < kBitsPerPixel + 2)
        throw EPlatformError(
            QStringLiteral("Lecture au delà de la fin de fichier : %1").arg(QDir::toNativeSeparators(m_path)));
    // Unsigned on purpose: where char is signed, bytes 0xFF and 0x02 would add up to -1 + 2 = 1
    // and pass for black and white.
    return std::uint8_t(m_bytes[kBitsPerPixel]) + std::uint8_t(m_bytes[kBitsPerPixel + 1]) == 1;
}

BitmapFile PictureFile::bitmap() const
{
    return BitmapFile::fromBytes(m_bytes, m_path);
}

std::optional<BitmapFile> PictureFile::pngPage(QSize room) const
{
    const std::optional<QByteArray> drawing = pngAsMonochromeBitmap(m_bytes, m_path, room);
    if (!drawing)
        return std::nullopt;
    return BitmapFile::fromBytes(*drawing, m_path);
}

}  // namespace prismela
