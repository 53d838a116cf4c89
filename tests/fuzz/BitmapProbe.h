#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace prismela {

// Reads any bytes as a bitmap file the three ways the program does (the
// quick check, the decoding, the drawing straight onto a surface) and says
// where they disagree: an empty string when they all tell the same story.
std::string bitmapDisagreement(std::span<const std::uint8_t> bytes);

}  // namespace prismela
