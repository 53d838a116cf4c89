#pragma once
#include "core/Picture.h"

#include <QString>

#include <optional>

namespace prismela {

// The pupil's own photo, a PNG or JPEG file told by its first bytes, turned
// upright as its EXIF orientation says, transparency over `paper`. Nothing
// when the file is neither; raises EPlatformError with a French message
// naming the file when it is no regular file, cannot be read, is damaged or
// declares a size beyond the colouring pages' caps, checked before decoding.
std::optional<Picture> readPhoto(const QString& path, TColor paper);

}  // namespace prismela
