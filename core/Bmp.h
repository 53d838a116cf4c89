#pragma once
#include "core/Picture.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace prismela {

// What a Windows bitmap file says of itself.
struct BmpInfo {
    int width = 0;
    int height = 0;  // always positive; topDown tells the row order
    int bitsPerPixel = 0;
    std::uint32_t compression = 0;
    bool topDown = false;
    std::vector<TColor> palette;  // empty for true-colour files
};

enum class BmpError {
    None,
    NotBitmap,    // no "BM" signature or an unknown header
    Truncated,    // the file ends before its pixels do
    Unsupported,  // a compression or depth this reader does not know
    TooLarge,     // dimensions absurd or beyond what a classroom picture needs
};

struct DecodedBmp {
    BmpError error = BmpError::None;
    BmpInfo info;
    Picture picture;
};

// Decodes an uncompressed bitmap of 1, 4, 8, 24 or 32 bits per pixel (32-bit
// files may give byte-wide channel masks). Every size the header declares is
// checked against the bytes there are before anything is allocated.
DecodedBmp decodeBmp(std::span<const std::uint8_t> bytes);

// Whether a picture of that size is one this program takes: within what a
// classroom picture needs, so that a forged header allocates nothing large.
bool bmpSizeAllowed(std::int64_t width, std::int64_t height);

// The error decodeBmp would give, found from the header and the file's
// length alone: no pixel is decoded and nothing large is allocated.
BmpError checkBmp(std::span<const std::uint8_t> bytes);

// Decodes straight onto a surface, the picture's top-left pixel at (x, y),
// clipped to the surface: the pixels that drawing the decoded picture there
// leaves, without the picture in between. Nothing is drawn on an error.
BmpError drawBmp(std::span<const std::uint8_t> bytes, const SurfaceView& target, int x, int y);

// Writes an uncompressed bottom-up bitmap of 1, 4, 8, 24 or 32 bits per pixel
// (nothing for another depth). With 1, 4 or 8 bits per pixel every colour of
// the picture must be in the palette; the file's table has 2^bits entries.
std::vector<std::uint8_t> encodeBmp(const Picture& picture, int bitsPerPixel, std::span<const TColor> palette = {});

// The standard 16-colour palette in index order: black, maroon, green, olive,
// navy, purple, teal, silver, grey, red, lime, yellow, blue, fuchsia, aqua, white.
std::span<const TColor> standardPalette16();

}  // namespace prismela
