#pragma once
#include <cstdint>

namespace prismela {

// A colour as the program speaks of it: 0x00BBGGRR, red in the low byte.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clOlive = 0x008080;
// What reading a pixel outside a surface gives.
constexpr TColor clInvalid = 0xFFFFFFFF;

// Surfaces store one 32-bit word a pixel in the backing store's own layout,
// QImage::Format_RGB32: 0xFFRRGGBB, so that showing a surface is a copy. The
// top byte is always 0xFF on a surface at rest. These two are the only place
// that knows the layout: everything else speaks TColor.
constexpr std::uint32_t kOpaque = 0xFF000000u;
// Red and blue trade places: reversing the four bytes and dropping the
// lowest does it in two instructions.
constexpr std::uint32_t wordOf(TColor c)
{
    return kOpaque | (__builtin_bswap32(c) >> 8);
}
constexpr TColor colourOf(std::uint32_t word)
{
    return __builtin_bswap32(word) >> 8;
}

constexpr int redOf(TColor c) { return int(c & 0xFF); }
constexpr int greenOf(TColor c) { return int((c >> 8) & 0xFF); }
constexpr int blueOf(TColor c) { return int((c >> 16) & 0xFF); }
constexpr TColor rgb(int r, int g, int b) { return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16); }

}  // namespace prismela
