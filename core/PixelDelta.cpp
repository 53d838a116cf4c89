/*
 * Records a change as horizontal runs, each with one colour before and one after, and replays it
 * either way. between finds the runs by comparing two pictures, ofFill takes them from a fill's
 * list, and undo and redo share apply, differing only in direction.
 */
#include "core/PixelDelta.h"

namespace prismela {

PixelDelta PixelDelta::between(const Picture& before, const Picture& after)
{
    PixelDelta delta;
    if (before.width() != after.width() || before.height() != after.height())
        return delta;
    for (int y = 0; y < before.height(); ++y) {
        const std::uint32_t* was = before.row(y);
        const std::uint32_t* now = after.row(y);
        for (int x = 0; x < before.width();) {
            if (was[x] == now[x]) {
                ++x;
                continue;
            }
            // One run for as long as both colours stay the same.
            int end = x + 1;
            while (end < before.width() && was[end] == was[x] && now[end] == now[x])
                ++end;
            // Words A A A turned into B B C make two runs, of lengths 2 and 1. Column and row are
            // stored in 16 bits, so both must stay below 65536.
            delta.m_runs.push_back({std::uint16_t(x), std::uint16_t(y), std::uint32_t(end - x), was[x], now[x]});
            x = end;
        }
    }
    // bytes() counts capacity, so spare room left by push_back would be charged to the step.
    delta.m_runs.shrink_to_fit();
    return delta;
}

PixelDelta PixelDelta::ofFill(const std::vector<FilledRun>& runs, TColor before, TColor after)
{
    PixelDelta delta;
    delta.m_runs.reserve(runs.size());
    // The right end of a filled run is inclusive: 3 to 7 is 5 pixels.
    for (const FilledRun& run : runs)
        delta.m_runs.push_back({std::uint16_t(run.left), std::uint16_t(run.y), std::uint32_t(run.right - run.left + 1),
                                wordOf(before), wordOf(after)});
    return delta;
}

PixelBox PixelDelta::box() const
{
    PixelBox box;
    // Box edges on the right and bottom are exclusive, hence x + length and y + 1.
    for (const Run& run : m_runs)
        box.extend({run.x, run.y, int(run.x + run.length), run.y + 1});
    return box;
}

void PixelDelta::undo(const SurfaceView& surface, Scope scope) const
{
    apply(m_runs, surface, scope, false);
}

void PixelDelta::redo(const SurfaceView& surface, Scope scope) const
{
    apply(m_runs, surface, scope, true);
}

void PixelDelta::apply(const std::vector<Run>& runs, const SurfaceView& surface, Scope scope, bool forward)
{
    for (const Run& run : runs) {
        // Both ends inside means the whole run is; a run that sticks out is skipped entirely, not
        // clipped.
        if (!surface.contains(run.x, run.y) || !surface.contains(int(run.x + run.length - 1), run.y))
            continue;
        const std::uint32_t from = forward ? run.before : run.after;
        const std::uint32_t to = forward ? run.after : run.before;
        std::uint32_t* pixel = surface.row(run.y) + run.x;
        // With StillShowing, a pixel that has since taken a third colour differs from `from` and
        // is kept.
        for (std::uint32_t i = 0; i < run.length; ++i)
            if (scope == Scope::Everywhere || pixel[i] == from)
                pixel[i] = to;
    }
}

}  // namespace prismela
