#pragma once
#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

namespace prismela {

// Whether the bytes start as every PNG file does, whatever the file's name.
bool hasPngSignature(const QByteArray& bytes);

// A PNG colouring page as the one-bit bitmap file it stands for (see
// FittedLineDrawing: thresholded, and reduced to fit `room` when larger),
// or nothing when it holds colour. Transparency counts as the paper's white.
// Raises EPlatformError with a French message naming `shownName` when the
// page is damaged or its declared size is beyond a bitmap's; that size is
// checked before anything is decoded.
std::optional<QByteArray> pngAsMonochromeBitmap(const QByteArray& png, const QString& shownName, QSize room);

}  // namespace prismela
