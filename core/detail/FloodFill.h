#pragma once
// Private to the canvas: the flood fill behind Canvas::FloodFill, with the
// scratch it keeps between fills.
#include "core/CanvasTypes.h"
#include "core/Picture.h"

#include <cstdint>
#include <vector>

namespace prismela {

// A run of row `y` still to explore, next to a run of row y - dy already filled.
struct FillSegment {
    int y;
    int left;
    int right;
    int dy;
};

// One bit a pixel: the pixels a border fill has written. Only those that had
// the brush colour before need it; the others the fill tells by their colour.
class FillMarks {
public:
    void prepare(int width, int height);
    void set(int y, int left, int right);
    bool test(int y, int x) const { return (m_bits[row(y) + std::size_t(x >> 6)] >> (x & 63)) & 1u; }
    // Pixels x to x + 15, all within the row, all marked.
    bool all16(int y, int x) const { return run(y, x, 16) == 0xFFFF; }
    // Pixels x to x + count - 1, count at most 16, all within the row, none marked.
    bool noneMarked(int y, int x, int count) const { return run(y, x, count) == 0; }
    // Clears what was marked since the last clear: a box of rows and words.
    void clear();

private:
    // The marks of pixels x to x + count - 1, in the low bits.
    std::uint32_t run(int y, int x, int count) const;
    std::size_t row(int y) const { return std::size_t(y) * std::size_t(m_wordsPerRow); }
    std::vector<std::uint64_t> m_bits;
    int m_wordsPerRow = 0;
    int m_height = 0;
    int m_top = 0;
    int m_bottom = -1;
    int m_firstWord = 0;
    int m_lastWord = -1;
};

// What a canvas keeps from one fill to the next, so that filling does not allocate.
struct FillScratch {
    std::vector<FillSegment> stack;
    FillMarks marks;
};

// From a seed inside the surface that is not the border colour, every pixel
// reachable without crossing `border` takes the word `fill`. Gives the box
// around what was filled.
PixelBox fillToBorder(const SurfaceView& surface, FillScratch& scratch, int x, int y, std::uint32_t border,
                      std::uint32_t fill);
// From a seed inside the surface that has the word `target`, other than
// `fill`, the region of `target` around it takes `fill`; each run painted is
// added to `painted` unless it is null.
PixelBox fillSurface(const SurfaceView& surface, FillScratch& scratch, int x, int y, std::uint32_t target,
                     std::uint32_t fill, std::vector<FilledRun>* painted);

}  // namespace prismela
