#pragma once
#include <QByteArray>
#include <QString>

#include <optional>

namespace prismela {

// Whether the file starts as every PNG file does, whatever its name. Anything
// that is not a regular file, or cannot be read, is not one.
bool hasPngSignature(const QString& path);

// A PNG colouring page as the one-bit bitmap file it stands for (see
// lineDrawingOf), or nothing when it holds colour. Raises EPlatformError with
// a French message naming the file when it is damaged or its declared size
// is beyond a bitmap's; that size is checked before anything is decoded.
std::optional<QByteArray> pngAsMonochromeBitmap(const QString& path);

}  // namespace prismela
