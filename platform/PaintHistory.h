#pragma once
#include "PixelDelta.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace prismela {

// The steps a pupil can take back and take again on a picture. Each step
// keeps the pixels it changed and the rest of the screen's state around it
// (State: what is not in the pixels). A fill taken back leaves alone the
// pixels that show another colour since; a loaded picture taken back gives
// the earlier one back exactly.
template <class State>
class PaintHistory {
public:
    enum class Kind { Fill, Load };
    // The oldest step is forgotten beyond this.
    static constexpr std::size_t kMaxSteps = 100;

    // A new step; nothing is recorded when neither the pixels nor the state
    // changed. Steps taken back can no longer be taken again.
    void record(PixelDelta pixels, Kind kind, State before, State after)
    {
        if (pixels.isEmpty() && before == after)
            return;
        m_undone.clear();
        m_done.push_back({std::move(pixels), kind, std::move(before), std::move(after)});
        if (m_done.size() > kMaxSteps)
            m_done.pop_front();
    }

    // Takes the last step back on the surface; the state to return to, or
    // nothing when there is no step.
    std::optional<State> undo(const SurfaceView& surface)
    {
        if (m_done.empty())
            return std::nullopt;
        Step step = std::move(m_done.back());
        m_done.pop_back();
        step.pixels.undo(surface, scopeOf(step.kind));
        m_undone.push_back(std::move(step));
        return m_undone.back().before;
    }

    // Takes the last step taken back again.
    std::optional<State> redo(const SurfaceView& surface)
    {
        if (m_undone.empty())
            return std::nullopt;
        Step step = std::move(m_undone.back());
        m_undone.pop_back();
        step.pixels.redo(surface, scopeOf(step.kind));
        m_done.push_back(std::move(step));
        return m_done.back().after;
    }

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
    struct Step {
        PixelDelta pixels;
        Kind kind;
        State before;
        State after;
    };
    static PixelDelta::Scope scopeOf(Kind kind)
    {
        return kind == Kind::Load ? PixelDelta::Scope::Everywhere : PixelDelta::Scope::StillShowing;
    }

    std::deque<Step> m_done;
    std::vector<Step> m_undone;
};

}  // namespace prismela
