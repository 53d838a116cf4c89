#include "platform/PngDrawing.h"

#include "core/Bmp.h"
#include "core/LineDrawing.h"
#include "platform/Messages.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QtEndian>

#include <array>
#include <vector>

namespace prismela {

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype kSignatureBytes = 8;
// Rows converted at a time: a strip of a page's widest rows weighs a few
// hundred kilobytes, however tall the page.
constexpr int kStripRows = 64;

EPlatformError incorrectPng(const QString& shownName, const QString& reason)
{
    return EPlatformError(
        QStringLiteral("Image PNG incorrecte : %1 (%2).").arg(QDir::toNativeSeparators(shownName), reason));
}

// The 16-bit channels that a colour page marks as transparent.
struct TransparentColour {
    quint16 red = 0;
    quint16 green = 0;
    quint16 blue = 0;
};

// Qt 6.4 takes a 16-bit colour PNG with a transparent colour (a tRNS chunk)
// for one with alpha, but lets libpng write its pixels without any: they
// come out shifted, and the end of every row is never written, so that the
// same page reads differently from one run to the next. Such a page is
// decoded without its tRNS chunk, which drops it from `png`, and its
// transparent colour is put back afterwards. Nothing for any other page,
// nor for one too damaged to walk, which the decoder then reports.
std::optional<TransparentColour> takeTransparentColourOf16BitRgb(QByteArray& png)
{
    constexpr qsizetype kChunkFraming = 12;  // length, type and checksum
    const auto u32At = [&png](qsizetype at) { return qFromBigEndian<quint32>(png.constData() + at); };
    const auto u16At = [&png](qsizetype at) { return qFromBigEndian<quint16>(png.constData() + at); };
    qsizetype at = kSignatureBytes;
    bool sixteenBitRgb = false;
    while (at + kChunkFraming <= png.size()) {
        const qint64 length = u32At(at);
        const QByteArray type = png.mid(at + 4, 4);
        if (at + kChunkFraming + length > png.size() || type == "IDAT")
            return std::nullopt;
        if (type == "IHDR" && length >= 10) {
            constexpr char kRgb = 2;
            sixteenBitRgb = png[at + 8 + 8] == 16 && png[at + 8 + 9] == kRgb;
        } else if (type == "tRNS" && sixteenBitRgb && length == 6) {
            const TransparentColour key{u16At(at + 8), u16At(at + 10), u16At(at + 12)};
            png.remove(at, kChunkFraming + length);
            return key;
        }
        at += kChunkFraming + length;
    }
    return std::nullopt;
}

// The pixels of the transparent colour made transparent, the others opaque.
void applyTransparentColour(QImage& image, TransparentColour key)
{
    image.convertTo(QImage::Format_RGBA64);
    for (int y = 0; y < image.height(); ++y) {
        auto* pixel = reinterpret_cast<QRgba64*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const bool clear = pixel[x].red() == key.red && pixel[x].green() == key.green && pixel[x].blue() == key.blue;
            pixel[x].setAlpha(clear ? 0 : 0xFFFF);
        }
    }
}

// The page laid over white a strip at a time and folded into the drawing:
// besides the decoded page, only a strip is held at a word a pixel.
std::optional<Picture> drawingOf(const QImage& page, QSize room)
{
    FittedLineDrawing drawing(page.width(), page.height(), room.width(), room.height());
    std::vector<TColor> row(std::size_t(page.width()));
    for (int top = 0; top < page.height(); top += kStripRows) {
        const QImage strip = page.copy(0, top, page.width(), std::min(kStripRows, page.height() - top))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < strip.height(); ++y) {
            const auto* pixel = reinterpret_cast<const QRgb*>(strip.constScanLine(y));
            for (int x = 0; x < strip.width(); ++x) {
                // Over white: what the pixel lets through of the paper is added.
                const int paper = 255 - qAlpha(pixel[x]);
                row[std::size_t(x)] = rgb(qRed(pixel[x]) + paper, qGreen(pixel[x]) + paper, qBlue(pixel[x]) + paper);
            }
            if (!drawing.addRow(row))
                return std::nullopt;
        }
    }
    return drawing.take();
}

}  // namespace

bool hasPngSignature(const QByteArray& bytes)
{
    return bytes.startsWith(QByteArray(kSignature, kSignatureBytes));
}

std::optional<QByteArray> pngAsMonochromeBitmap(const QByteArray& png, const QString& shownName, QSize room)
{
    QByteArray decoded = png;  // shared, copied only should a chunk be dropped
    const std::optional<TransparentColour> transparent = takeTransparentColourOf16BitRgb(decoded);
    QBuffer buffer(&decoded);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QSize declared = reader.size();
    if (!declared.isValid() || declared.isEmpty())
        throw incorrectPng(shownName, QStringLiteral("le fichier est endommagé"));
    if (!bmpSizeAllowed(declared.width(), declared.height()))
        throw incorrectPng(shownName, QStringLiteral("ses dimensions sont trop grandes"));
    // The largest page allowed, at 16 bits a channel, is beyond Qt's own
    // limit: the size checked above is the bound.
    reader.setAllocationLimit(0);
    QImage image = reader.read();
    if (image.isNull())
        throw incorrectPng(shownName, QStringLiteral("le fichier est endommagé"));
    if (transparent)
        applyTransparentColour(image, *transparent);

    const std::optional<Picture> drawing = drawingOf(image, room);
    if (!drawing)
        return std::nullopt;
    constexpr std::array<TColor, 2> kBlackAndWhite = {clBlack, clWhite};
    const std::vector<std::uint8_t> bitmap = encodeBmp(*drawing, 1, kBlackAndWhite);
    return QByteArray(reinterpret_cast<const char*>(bitmap.data()), qsizetype(bitmap.size()));
}

}  // namespace prismela
