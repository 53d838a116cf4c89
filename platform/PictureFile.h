#pragma once
#include "platform/Resources.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

namespace prismela {

// A picture file that the pupil chose, read once, whole, under the bitmap
// files' size cap whatever its format: the black-and-white test, the checks
// and the decoding all answer from those same bytes, so that a file changed
// on disk after the choice is either read as it was or as it became, never
// tested as one and drawn as the other.
class PictureFile {
public:
    // Raises EPlatformError with the French reason, naming the file: not
    // found (also when removed since it was chosen), access refused, not a
    // regular file, too large, unreadable.
    explicit PictureFile(const QString& path);

    const QString& path() const { return m_path; }
    const QByteArray& bytes() const { return m_bytes; }
    bool isPng() const;
    // Bytes 28 and 29 of a bitmap file hold its bits per pixel: they add up
    // to 1 for a black-and-white picture. Raises EPlatformError when the file
    // ends before them.
    bool isMonochromeBitmap() const;
    // The bytes as a bitmap file, checked (EPlatformError when they are not
    // one this program can show).
    BitmapFile bitmap() const;
    // A PNG page as its one-bit drawing, reduced to fit `room` when larger,
    // or nothing when it holds colour (see pngAsMonochromeBitmap).
    std::optional<BitmapFile> pngPage(QSize room) const;

private:
    QString m_path;
    QByteArray m_bytes;
};

}  // namespace prismela
