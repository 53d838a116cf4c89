#pragma once
#include "core/Canvas.h"

#include <QByteArray>
#include <QCursor>
#include <QIcon>
#include <QString>

namespace prismela {

// The program's named pictures and cursors, embedded at build time. Names are
// matched without regard to case: "pots" finds "POTS".
namespace Resources {
// Raises EPlatformError when there is no such resource.
Picture bitmap(const QString& name);
// Draws one straight onto the canvas, as Draw(x, y, bitmap(name)) would.
void drawBitmap(Canvas& canvas, int x, int y, const QString& name);

// The small pictures (glyphs, icon, about picture, cursors) are drawn at
// every whole scale from 1 to kLargestScale device pixels a point.
constexpr int kLargestScale = 4;
// The scale a window of the program shows them at: the display's, whole.
int pictureScale();
// The picture drawn at `scale`, carrying that device pixel ratio, so that
// it measures its size in points. Raises EPlatformError when there is none.
QPixmap pixmap(const QString& name, int scale);
QPixmap pixmap(const QString& name);  // at pictureScale()
QSize pictureSize(const QString& name);  // in points, read without its pixels
// How a picture holds an icon: whole, or its normal look on the left and
// its disabled look on the right.
enum class IconLayout { Whole, NormalAndDisabled };
// Holding every scale, each read when a window first shows it. Raises
// EPlatformError at once when there is no such picture.
QIcon icon(const QString& name, IconLayout layout = IconLayout::Whole);
// At pictureScale(), its hot spot where the drawing points.
QCursor cursor(const QString& name);
}  // namespace Resources

// A bitmap file read and checked, kept in its file form until it is drawn:
// a one-bit drawing weighs an eighth of a byte a pixel there, not four.
class BitmapFile {
public:
    // Files beyond this are refused before their bytes are read.
    static constexpr qint64 kMaxBytes = 64 * 1024 * 1024;

    // Raises EPlatformError with a French message naming the file when it
    // cannot be opened or is not a bitmap this program can show.
    explicit BitmapFile(const QString& path);
    // A bitmap file made in memory, checked as one read from disk would be;
    // the same error names `shownName`.
    static BitmapFile fromBytes(QByteArray bytes, const QString& shownName);

    Picture picture() const;
    // As canvas.Draw(x, y, picture()), with no picture in between.
    void drawOn(Canvas& canvas, int x, int y) const;

private:
    BitmapFile() = default;

    QByteArray m_bytes;
};

}  // namespace prismela
