#include "tests/fuzz/BitmapProbe.h"

#include "core/Bmp.h"
#include "core/Canvas.h"

#include <array>

namespace prismela {

namespace {

// A small surface, so that most drawings overrun it, and the places a
// drawing lands on it: inside, cut at each side, wholly off.
constexpr int kTargetWidth = 64;
constexpr int kTargetHeight = 48;
constexpr std::array<std::array<int, 2>, 5> kPlaces = {{{2, 2}, {-7, 3}, {60, -5}, {10, 44}, {-5000, 0}}};

std::string describe(const char* what, int x, int y)
{
    return std::string(what) + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

}  // namespace

std::string bitmapDisagreement(std::span<const std::uint8_t> bytes)
{
    const BmpError checked = checkBmp(bytes);
    const DecodedBmp decoded = decodeBmp(bytes);
    if (checked != decoded.error)
        return "the check and the decoding give different errors";
    if (decoded.error == BmpError::None &&
        (decoded.picture.width() != decoded.info.width || decoded.picture.height() != decoded.info.height))
        return "the decoded picture is not the size its header gives";
    for (const auto& [x, y] : kPlaces) {
        // A patterned background, so that a pixel drawn or left out shows.
        Picture drawn(kTargetWidth, kTargetHeight, clSilver);
        drawn.setPixel(x, y, clAqua);
        Picture expected = drawn;
        if (drawBmp(bytes, drawn.view(), x, y) != checked)
            return describe("drawing gives another error than the check", x, y);
        if (checked == BmpError::None)
            Canvas(expected).Draw(x, y, decoded.picture);
        if (drawn != expected)
            return describe("drawing straight onto the surface differs from drawing the decoded picture", x, y);
    }
    if (decoded.error == BmpError::None) {
        const DecodedBmp again = decodeBmp(encodeBmp(decoded.picture, 24));
        if (again.error != BmpError::None || again.picture != decoded.picture)
            return "the decoded picture does not come back from a 24-bit file";
    }
    return {};
}

}  // namespace prismela
