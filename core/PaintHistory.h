#pragma once
#include "PixelDelta.h"

#include <cstddef>
#include <deque>
#include <utility>

namespace prismela {

// The steps a pupil can take back and take again on a picture. Each step
// keeps the pixels it changed; a load also keeps the rest of the screen's
// state on either side (State: what is not in the pixels). A fill taken back
// leaves alone the pixels that show another colour since; a loaded picture
// taken back gives the earlier one back exactly.
template <class State>
class PaintHistory {
public:
    // The oldest step is forgotten beyond this.
    static constexpr std::size_t kMaxSteps = 100;

    // A fill that changed something is a step.
    void recordFill(PixelDelta pixels)
    {
        if (!pixels.isEmpty())
            push({std::move(pixels), Kind::Fill, {}, {}});
    }
    // So is a loaded picture, unless neither pixels nor state changed.
    void recordLoad(PixelDelta pixels, State before, State after)
    {
        if (!pixels.isEmpty() || !(before == after))
            push({std::move(pixels), Kind::Load, std::move(before), std::move(after)});
    }

    // Takes the last step back on the canvas's surface, the step's box noted
    // there as drawn; false when there is none. Taking a load back also gives
    // `state` what it was before the load.
    bool undo(Canvas& canvas, State& state) { return move(m_done, m_undone, canvas, state, false); }
    // Takes the last step taken back again.
    bool redo(Canvas& canvas, State& state) { return move(m_undone, m_done, canvas, state, true); }

    std::size_t undoable() const { return m_done.size(); }
    std::size_t redoable() const { return m_undone.size(); }
    // The pixel memory of every step kept, both ways.
    std::size_t bytes() const
    {
        std::size_t total = 0;
        for (const Step& step : m_done)
            total += sizeof(Step) + step.pixels.bytes();
        for (const Step& step : m_undone)
            total += sizeof(Step) + step.pixels.bytes();
        return total;
    }

private:
    enum class Kind { Fill, Load };
    struct Step {
        PixelDelta pixels;
        Kind kind;
        State before;
        State after;
    };
    // A new step: what was taken back can no longer be taken again.
    void push(Step step)
    {
        m_undone.clear();
        m_done.push_back(std::move(step));
        if (m_done.size() > kMaxSteps)
            m_done.pop_front();
    }
    // The last step of `from` applied one way or the other, and put on `to`.
    static bool move(std::deque<Step>& from, std::deque<Step>& to, Canvas& canvas, State& state, bool forward)
    {
        if (from.empty())
            return false;
        Step& step = to.emplace_back(std::move(from.back()));
        from.pop_back();
        const PixelDelta::Scope scope =
            step.kind == Kind::Load ? PixelDelta::Scope::Everywhere : PixelDelta::Scope::StillShowing;
        if (forward)
            step.pixels.redo(canvas.surface(), scope);
        else
            step.pixels.undo(canvas.surface(), scope);
        const PixelBox box = step.pixels.box();
        canvas.noteDrawn(box.left, box.top, box.right, box.bottom);
        if (step.kind == Kind::Load)
            state = forward ? step.after : step.before;
        return true;
    }

    std::deque<Step> m_done;
    std::deque<Step> m_undone;
};

}  // namespace prismela
