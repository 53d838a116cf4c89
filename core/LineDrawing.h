#pragma once
#include "Picture.h"

#include <optional>

namespace prismela {

// A colouring page from a picture already laid over white: black where a
// pixel is darker than half, white elsewhere, so that anti-aliased lines
// close their regions as a one-bit drawing's do. Nothing when a pixel has
// colour: its channels more than 16 apart.
std::optional<Picture> lineDrawingOf(const Picture& overWhite);

}  // namespace prismela
