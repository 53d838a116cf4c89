#pragma once
// Private to the flood fill: which pixels each kind of fill spreads over,
// tested by blocks of `Quads` x 4 words where it can be and one by one where
// it must. Words are compared whole: every pixel at rest has its top byte set.
#include "core/CanvasTypes.h"
#include "core/detail/FloodFill.h"
#include "core/detail/Lanes.h"

#include <cstdint>
#include <vector>

namespace prismela {

// The lanes where `test` holds in any, or in every, of `Quads` x 4 words.
template <int Quads, typename Test>
lanes::Mask inAny(const std::uint32_t* b, Test test)
{
    lanes::Mask m = test(lanes::load(b));
    for (int i = 1; i < Quads; ++i)
        m |= test(lanes::load(b + 4 * i));
    return m;
}

template <int Quads, typename Test>
lanes::Mask inEvery(const std::uint32_t* b, Test test)
{
    lanes::Mask m = test(lanes::load(b));
    for (int i = 1; i < Quads; ++i)
        m &= test(lanes::load(b + 4 * i));
    return m;
}

struct SurfaceRule {
    std::uint32_t target;
    std::vector<FilledRun>* painted = nullptr;
    bool fillable(int, const std::uint32_t* row, int x) const { return row[x] == target; }
    template <int Quads>
    bool allFillable(int, const std::uint32_t* row, int x) const
    {
        return lanes::all(inEvery<Quads>(row + x, [this](lanes::Quad q) { return q == target; }));
    }
    template <int Quads>
    bool noneFillable(const std::uint32_t* b) const
    {
        return lanes::none(inAny<Quads>(b, [this](lanes::Quad q) { return q == target; }));
    }
    bool skippable16(int, const std::uint32_t* b, int) const { return noneFillable<4>(b); }
    void filled(int y, int left, int right)
    {
        if (painted && left <= right)
            painted->push_back({y, left, right});
    }
};

// A border fill spreads over everything but the border colour, including
// pixels that already have the brush colour, so a pixel of that colour is
// fillable until the fill has marked it as its own.
struct BorderRule {
    std::uint32_t border;
    std::uint32_t fill;
    FillMarks& marks;
    bool fillable(int y, const std::uint32_t* row, int x) const
    {
        const std::uint32_t w = row[x];
        return w != border && (w != fill || !marks.test(y, x));
    }
    template <int Quads>
    bool allFillable(int y, const std::uint32_t* row, int x) const
    {
        const std::uint32_t* b = row + x;
        if (lanes::none(inAny<Quads>(b, [this](lanes::Quad q) { return (q == border) | (q == fill); })))
            return true;
        // Only filled pixels are marked: the brush colour is still to fill
        // where no mark is, as in a picture whose areas have it already.
        return lanes::none(inAny<Quads>(b, [this](lanes::Quad q) { return q == border; })) &&
               marks.noneMarked(y, x, 4 * Quads);
    }
    template <int Quads>
    bool noneFillable(const std::uint32_t* b) const
    {
        return lanes::all(inEvery<Quads>(b, [this](lanes::Quad q) { return q == border; }));
    }
    // Border and pixels this fill has marked: runs already filled are passed
    // 16 pixels at a time.
    bool skippable16(int y, const std::uint32_t* b, int x) const
    {
        return lanes::all(inEvery<4>(b, [this](lanes::Quad q) { return (q == border) | (q == fill); })) &&
               (noneFillable<4>(b) || marks.all16(y, x));
    }
    void filled(int y, int left, int right) { marks.set(y, left, right); }
};

}  // namespace prismela
