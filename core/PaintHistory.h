#pragma once
#include "core/CompactPicture.h"
#include "core/PixelDelta.h"

#include <cstddef>
#include <deque>
#include <utility>

namespace prismela {

// The steps a pupil can take back and take again on a picture. Each step
// keeps the pixels it changed; a load also keeps the rest of the screen's
// state on either side (State: what is not in the pixels; a State with a
// bytes() member tells the heap memory it holds). A fill taken back leaves
// alone the pixels that show another colour since. A load taken back puts
// back the pixels it changed, whatever they show now; kept as a copy, it
// puts back the whole picture before it.
//
// The history holds at most kMaxSteps steps and kMaxBytes bytes, both ways
// together; beyond either the oldest steps are forgotten first. A fill of the
// clown weighs about a kilobyte and a load of a page of noise about 140, so
// the steps run out first; only steps that change every other pixel of the
// picture reach the bytes.
template <class State>
class PaintHistory {
public:
    static constexpr std::size_t kMaxSteps = 100;
    static constexpr std::size_t kMaxBytes = std::size_t(32) << 20;

    // A fill that changed something is a step.
    void recordFill(PixelDelta pixels)
    {
        if (!pixels.isEmpty())
            push({std::move(pixels), {}, Kind::Fill, {}, {}});
    }
    // So is a loaded picture, unless neither pixels nor state changed. It
    // keeps the pixels it changed or, when that weighs less (a page of noise
    // over another), a compact copy of the picture before it.
    void recordLoad(const Picture& before, const Picture& after, State stateBefore, State stateAfter)
    {
        PixelDelta pixels = PixelDelta::between(before, after);
        if (pixels.isEmpty() && stateBefore == stateAfter)
            return;
        Step step{{}, {}, Kind::Load, std::move(stateBefore), std::move(stateAfter)};
        CompactPicture copy(before);
        if (copy.bytes() < pixels.bytes())
            step.otherSide = std::move(copy);
        else
            step.pixels = std::move(pixels);
        push(std::move(step));
    }

    // Takes the last step back on the canvas's surface, the box of the pixels
    // it wrote noted there as drawn; false when there is none. Taking a load
    // back also gives `state` what it was before the load.
    bool undo(Canvas& canvas, State& state) { return move(m_done, m_undone, canvas, state, false); }
    // Takes the last step taken back again.
    bool redo(Canvas& canvas, State& state) { return move(m_undone, m_done, canvas, state, true); }

    std::size_t undoable() const { return m_done.size(); }
    std::size_t redoable() const { return m_undone.size(); }
    // The memory of every step kept, both ways.
    std::size_t bytes() const { return m_bytes; }

private:
    enum class Kind { Fill, Load };
    struct Step {
        PixelDelta pixels;
        // A load kept as a copy: the picture on the side the step is not on.
        CompactPicture otherSide;
        Kind kind;
        State before;
        State after;

        std::size_t bytes() const
        {
            std::size_t total = sizeof(Step) + pixels.bytes() + otherSide.bytes();
            if constexpr (requires(const State& s) { s.bytes(); })
                total += before.bytes() + after.bytes();
            return total;
        }
    };

    // A new step: what was taken back can no longer be taken again.
    void push(Step step)
    {
        m_undone.clear();
        m_bytes = step.bytes();
        for (const Step& kept : m_done)
            m_bytes += kept.bytes();
        m_done.push_back(std::move(step));
        forgetBeyondTheBudget(m_done);
    }
    // The oldest steps to take back go first, then the steps taken back
    // furthest from now; the step just made or moved, at the back of
    // `newest`, stays whatever it weighs.
    void forgetBeyondTheBudget(const std::deque<Step>& newest)
    {
        const auto forgetOldestOf = [this](std::deque<Step>& steps) {
            m_bytes -= steps.front().bytes();
            steps.pop_front();
        };
        while (m_done.size() > kMaxSteps)
            forgetOldestOf(m_done);
        for (std::deque<Step>* steps : {&m_done, &m_undone})
            while (m_bytes > kMaxBytes && steps->size() > (steps == &newest ? 1u : 0u))
                forgetOldestOf(*steps);
    }
    // The last step of `from` applied one way or the other, and put on `to`.
    bool move(std::deque<Step>& from, std::deque<Step>& to, Canvas& canvas, State& state, bool forward)
    {
        if (from.empty())
            return false;
        Step& step = to.emplace_back(std::move(from.back()));
        from.pop_back();
        m_bytes -= step.bytes();
        const PixelBox box = step.otherSide.isEmpty() ? applyPixels(step, canvas.surface(), forward)
                                                      : swapSides(step, canvas.surface());
        canvas.noteDrawn(box.left, box.top, box.right, box.bottom);
        if (step.kind == Kind::Load)
            state = forward ? step.after : step.before;
        m_bytes += step.bytes();
        forgetBeyondTheBudget(to);
        return true;
    }
    static PixelBox applyPixels(const Step& step, const SurfaceView& surface, bool forward)
    {
        const PixelDelta::Scope scope =
            step.kind == Kind::Load ? PixelDelta::Scope::Everywhere : PixelDelta::Scope::StillShowing;
        if (forward)
            step.pixels.redo(surface, scope);
        else
            step.pixels.undo(surface, scope);
        return step.pixels.box();
    }
    // The copy goes back on the surface, and the surface as it was becomes
    // the copy for the way back.
    static PixelBox swapSides(Step& step, const SurfaceView& surface)
    {
        CompactPicture shown(surface);
        const PixelBox box = step.otherSide.restoreOn(surface);
        step.otherSide = std::move(shown);
        return box;
    }

    std::deque<Step> m_done;
    std::deque<Step> m_undone;
    std::size_t m_bytes = 0;
};

}  // namespace prismela
