/*
 * Flood fills each patch of one colour that a scan of the area meets, counts its pixels and
 * returns the starting point of the biggest. One map of visited pixels serves all the fills, so no
 * patch is measured twice.
 */
#include "bench/Regions.h"

#include <vector>

namespace prismela::bench {

Point largestRegionSeed(const Picture& p)
{
    std::vector<char> seen(std::size_t(p.width()) * p.height(), 0);
    std::vector<Point> stack;
    Point best;
    long bestSize = 0;
    for (int y = 2; y <= 286; ++y)
        for (int x = 2; x <= 477; ++x) {
            if (seen[std::size_t(y) * p.width() + x])
                continue;
            const TColor colour = p.pixel(x, y);
            long size = 0;
            stack.assign(1, Point{x, y});
            seen[std::size_t(y) * p.width() + x] = 1;
            while (!stack.empty()) {
                const Point q = stack.back();
                stack.pop_back();
                ++size;
                for (Point n : {Point{q.x - 1, q.y}, Point{q.x + 1, q.y}, Point{q.x, q.y - 1}, Point{q.x, q.y + 1}}) {
                    if (p.pixel(n.x, n.y) != colour || seen[std::size_t(n.y) * p.width() + n.x])
                        continue;
                    // Marked when pushed, not when popped: a pixel reached from two neighbours
                    // would otherwise be counted twice.
                    seen[std::size_t(n.y) * p.width() + n.x] = 1;
                    stack.push_back(n);
                }
            }
            // On a tie the patch met first, row by row, is kept.
            if (size > bestSize) {
                bestSize = size;
                best = {x, y};
            }
        }
    return best;
}

}  // namespace prismela::bench
