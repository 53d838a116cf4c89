/*
 * Scales a photo into a box by averaging source pixels, then recolours the result for one layer
 * while writing it to a surface. fitPhoto does the averaging and knows nothing of layers or
 * positions, so its picture can be drawn again with other positions. drawPhotoLayer passes each
 * pixel it writes, background included, through layerColour. Nothing is kept between calls.
 */
#include "core/PhotoLayers.h"

#include <algorithm>
#include <cstdint>

namespace prismela {

namespace {

// Where one pixel of the fitted photo reads the photo: [first, last) along
// one direction, never empty.
struct Span {
    int first;
    int last;
};

// Neighbouring spans share a boundary, so a reduction counts each source pixel once: 10 pixels
// onto 3 give [0, 3), [3, 6), [6, 10).
Span sourceSpan(int index, int fitted, int source)
{
    const auto first = int(std::int64_t(index) * source / fitted);
    const auto last = int(std::int64_t(index + 1) * source / fitted);
    // Enlarging 2 pixels onto 5, index 1 starts and ends at 0; the max widens that to [0, 1).
    return {first, std::max(last, first + 1)};
}

TColor meanOf(const Picture& photo, Span xs, Span ys)
{
    std::uint64_t r = 0;
    std::uint64_t g = 0;
    std::uint64_t b = 0;
    for (int y = ys.first; y < ys.last; ++y) {
        const std::uint32_t* row = photo.row(y);
        for (int x = xs.first; x < xs.last; ++x) {
            const TColor c = colourOf(row[x]);
            r += unsigned(redOf(c));
            g += unsigned(greenOf(c));
            b += unsigned(blueOf(c));
        }
    }
    // Adding n / 2 rounds to nearest: 0 and 255 average to (255 + 1) / 2 = 128. Neither span is
    // empty, so n is never zero.
    const std::uint64_t n = std::uint64_t(xs.last - xs.first) * std::uint64_t(ys.last - ys.first);
    return rgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n));
}

// amount x position / 255 to the nearest integer; no product gives a half.
int dosed(int amount, int position)
{
    return (amount * position + 127) / 255;
}

}  // namespace

Picture fitPhoto(const Picture& photo, int width, int height, TColor background)
{
    Picture fitted(width, height, background);
    // Leaves before the divisions below, where an empty photo would give a zero divisor.
    if (photo.isEmpty() || fitted.isEmpty())
        return fitted;
    const std::int64_t sw = photo.width();
    const std::int64_t sh = photo.height();
    // The side that fills the box first sets the scale; the other is rounded.
    int fw = width;
    int fh = height;
    // Compares the two ratios without dividing. A 400 x 300 photo in a 200 x 200 box gives 60000
    // <= 80000: the width stays 200 and the height is (120000 + 400) / 800 = 150. The max keeps a
    // very flat photo one pixel high.
    if (width * sh <= height * sw)
        fh = int(std::max<std::int64_t>(1, (2 * sh * width + sw) / (2 * sw)));
    else
        fw = int(std::max<std::int64_t>(1, (2 * sw * height + sh) / (2 * sh)));
    const int left = (width - fw) / 2;
    const int top = (height - fh) / 2;
    for (int y = 0; y < fh; ++y) {
        const Span ys = sourceSpan(y, fh, photo.height());
        for (int x = 0; x < fw; ++x)
            fitted.setPixel(left + x, top + y, meanOf(photo, sourceSpan(x, fw, photo.width()), ys));
    }
    return fitted;
}

TColor layerColour(TColor pixel, PhotoLayer layer, const std::array<int, 3>& positions)
{
    const std::array<int, 3> light = {dosed(redOf(pixel), positions[0]), dosed(greenOf(pixel), positions[1]),
                                      dosed(blueOf(pixel), positions[2])};
    // A red of 55 at position 128 lacks 200, dosed to 100, so the ink layers show 255 - 100 = 155.
    const std::array<int, 3> ink = {dosed(255 - redOf(pixel), positions[0]),
                                    dosed(255 - greenOf(pixel), positions[1]),
                                    dosed(255 - blueOf(pixel), positions[2])};
    switch (layer) {
    case PhotoLayer::Red:
        return rgb(light[0], 0, 0);
    case PhotoLayer::Green:
        return rgb(0, light[1], 0);
    case PhotoLayer::Blue:
        return rgb(0, 0, light[2]);
    case PhotoLayer::Lights:
        return rgb(light[0], light[1], light[2]);
    case PhotoLayer::Cyan:
        return rgb(255 - ink[0], 255, 255);
    case PhotoLayer::Magenta:
        return rgb(255, 255 - ink[1], 255);
    case PhotoLayer::Yellow:
        return rgb(255, 255, 255 - ink[2]);
    // Overprint takes all three inks from white: positions of 255 give the pixel back, positions
    // of 0 give white.
    case PhotoLayer::Overprint:
        break;
    }
    return rgb(255 - ink[0], 255 - ink[1], 255 - ink[2]);
}

void drawPhotoLayer(const SurfaceView& target, int left, int top, const Picture& fitted, PhotoLayer layer,
                    const std::array<int, 3>& positions)
{
    for (int y = 0; y < fitted.height(); ++y) {
        // The row is checked before its pointer is formed; columns are checked one by one below,
        // so a photo partly off the surface is clipped.
        if (!target.contains(0, top + y))
            continue;
        const std::uint32_t* from = fitted.row(y);
        std::uint32_t* to = target.row(top + y);
        for (int x = 0; x < fitted.width(); ++x)
            if (target.contains(left + x, top + y))
                to[left + x] = wordOf(layerColour(colourOf(from[x]), layer, positions));
    }
}

}  // namespace prismela
