#pragma once
#include "Canvas.h"

#include <QByteArray>
#include <QCursor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <span>

namespace prismela {

// The program's named pictures and cursors, embedded at build time. Names are
// matched without regard to case: "pots" finds "POTS".
namespace Resources {
// Raises EPlatformError when there is no such resource.
Picture bitmap(const QString& name);
// Draws one straight onto the canvas, as Draw(x, y, bitmap(name)) would.
void drawBitmap(Canvas& canvas, int x, int y, const QString& name);
QCursor cursor(const QString& name);
QPixmap pixmap(const QString& name);  // glyphs, icon, about picture, cursors
}  // namespace Resources

// A glyph file: its width and height, two little-endian 32-bit words, then
// its premultiplied ARGB words, row after row from the top, with nothing to
// unpack. A null image when the bytes are not one.
QImage glyphImage(std::span<const std::uint8_t> bytes);

// A bitmap file read and checked, kept in its file form until it is drawn:
// a one-bit drawing weighs an eighth of a byte a pixel there, not four.
class BitmapFile {
public:
    // Raises EPlatformError with a French message naming the file when it
    // cannot be opened or is not a bitmap this program can show.
    explicit BitmapFile(const QString& path);

    Picture picture() const;
    // As canvas.Draw(x, y, picture()), with no picture in between.
    void drawOn(Canvas& canvas, int x, int y) const;

private:
    QByteArray m_bytes;
};

}  // namespace prismela
