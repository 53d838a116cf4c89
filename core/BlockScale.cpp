#include "core/BlockScale.h"

#include <algorithm>
#include <vector>

namespace prismela {

void BlockScale::enlarge(const SurfaceView& picture, int left, int top, int width, int height, std::uint32_t* to,
                         int stride) const
{
    // Each device column's picture column, looked up once for all the rows.
    std::vector<int> columns(std::size_t(std::max(width, 0)));
    for (int i = 0; i < width; ++i)
        columns[std::size_t(i)] = std::min(pixelAt(left + i), picture.width - 1);
    int sourceRow = -1;
    const std::uint32_t* previous = nullptr;
    for (int j = 0; j < height; ++j) {
        std::uint32_t* out = to + std::ptrdiff_t(j) * stride;
        const int y = std::min(pixelAt(top + j), picture.height - 1);
        // The second row of a two-row block is the first one again.
        if (y == sourceRow && previous) {
            std::copy(previous, previous + width, out);
            continue;
        }
        const std::uint32_t* in = picture.row(y);
        for (int i = 0; i < width; ++i)
            out[i] = in[columns[std::size_t(i)]];
        sourceRow = y;
        previous = out;
    }
}

}  // namespace prismela
