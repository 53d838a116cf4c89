#pragma once
#include "core/CanvasTypes.h"
#include "core/Picture.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace prismela {

// A picture kept in little room: each of its colours once, then the runs of
// one colour in reading order, each as the colour's number and the run's
// length in a few bytes. A colouring page of a few colours in long runs
// takes a byte or two a run; a page of noise about a byte a pixel.
class CompactPicture {
public:
    CompactPicture() = default;
    explicit CompactPicture(const SurfaceView& surface);
    explicit CompactPicture(const Picture& picture);

    bool isEmpty() const { return m_width == 0 || m_height == 0; }
    // Writes the picture back over a surface of its size (nothing on another
    // size) and gives the box around the pixels that changed.
    PixelBox restoreOn(const SurfaceView& surface) const;
    // The heap memory it holds.
    std::size_t bytes() const { return m_colours.capacity() * sizeof(std::uint32_t) + m_runs.capacity(); }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_colours;
    std::vector<std::uint8_t> m_runs;  // colour number, then length - 1, each seven bits a byte
};

}  // namespace prismela
