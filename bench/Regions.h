#pragma once
// The paint screen's picture as the benchmarks fill it.
#include "core/Canvas.h"
#include "core/Picture.h"

namespace prismela::bench {

// The seed of the largest region of one colour in the painting area.
Point largestRegionSeed(const Picture& p);

// Two mixes in turn, so that every click really repaints the region.
inline int mixGreen(int step)
{
    return 1 + step % 2;
}

}  // namespace prismela::bench
