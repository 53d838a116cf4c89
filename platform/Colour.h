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

// Surfaces store one 32-bit word a pixel, laid out as QImage::Format_RGBX8888
// reads it on a little-endian machine: 0xFFBBGGRR. The top byte is always
// 0xFF on a surface at rest, so the word is the colour with that byte set.
constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::uint32_t wordOf(TColor c) { return (c & 0xFFFFFFu) | kOpaque; }
constexpr TColor colourOf(std::uint32_t word) { return word & 0xFFFFFFu; }

constexpr int redOf(TColor c) { return int(c & 0xFF); }
constexpr int greenOf(TColor c) { return int((c >> 8) & 0xFF); }
constexpr int blueOf(TColor c) { return int((c >> 16) & 0xFF); }
constexpr TColor rgb(int r, int g, int b) { return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16); }

}  // namespace prismela
