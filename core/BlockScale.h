#pragma once
#include "core/Picture.h"

#include <cstdint>

namespace prismela {

// A picture shown at a zoom of a whole number of halves, each of its pixels
// a block of whole device pixels: at 1.5 the blocks are one and two device
// pixels wide in turn. Picture pixel x covers the device pixels from
// floor(zoom * x) up to the next pixel's first, so that the picture is its
// nearest-neighbour enlargement and each device pixel answers for one
// picture pixel only.
class BlockScale {
public:
    explicit BlockScale(int halves) : m_halves(halves) {}

    // The first device pixel of picture pixel x.
    int firstDevice(int x) const { return floorDivision(std::int64_t(x) * m_halves, 2); }
    // The picture pixel whose block holds device pixel d.
    int pixelAt(int d) const { return floorDivision(2 * std::int64_t(d) + 1, m_halves); }

    // Writes the device pixels [left, left + width) x [top, top + height) of
    // `picture` so enlarged, row after row `stride` words apart, from the
    // first block on. Past the last block the last pixel goes on: a picture
    // of an odd size ends on half a device pixel, which Qt shows whole.
    void enlarge(const SurfaceView& picture, int left, int top, int width, int height, std::uint32_t* to,
                 int stride) const;

private:
    static int floorDivision(std::int64_t n, std::int64_t d)
    {
        const std::int64_t q = n / d;
        return int(q * d > n ? q - 1 : q);
    }

    int m_halves;
};

}  // namespace prismela
