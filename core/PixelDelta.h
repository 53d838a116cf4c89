#pragma once
#include "core/Canvas.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace prismela {

// What one change did to a picture: the runs of a row whose pixels it
// changed from one colour to another. A fill of a region weighs a run per
// row it crosses, not a picture.
class PixelDelta {
public:
    // Which pixels going back or forth touches.
    enum class Scope {
        StillShowing,  // only those that still show the colour the change left
        Everywhere,    // all of them, whatever they show now
    };

    PixelDelta() = default;
    // The pixels that differ between two pictures of the same size; none
    // when the sizes differ.
    static PixelDelta between(const Picture& before, const Picture& after);
    // The runs a fill painted, each pixel from `before` to `after`.
    static PixelDelta ofFill(const std::vector<FilledRun>& runs, TColor before, TColor after);

    bool isEmpty() const { return m_runs.empty(); }
    // The box around every pixel the change touched: what going back or
    // forth may have to show again.
    PixelBox box() const;
    // Gives the changed pixels their earlier colour.
    void undo(const SurfaceView& surface, Scope scope) const;
    // Gives them their later colour again.
    void redo(const SurfaceView& surface, Scope scope) const;
    // The heap memory the delta holds.
    std::size_t bytes() const { return m_runs.capacity() * sizeof(Run); }

private:
    struct Run {
        std::uint16_t x;
        std::uint16_t y;
        std::uint32_t length;
        std::uint32_t before;
        std::uint32_t after;
    };
    static void apply(const std::vector<Run>& runs, const SurfaceView& surface, Scope scope, bool forward);

    std::vector<Run> m_runs;
};

}  // namespace prismela
