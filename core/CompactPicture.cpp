/*
 * Packs a picture into a list of its colours and a byte stream of runs, and writes it back. The
 * constructor scans the pixels in reading order and emits a pair of numbers for each run;
 * restoreOn reads the pairs in that same order, so a change to the format must be made on both
 * sides. The runs together cover exactly width x height pixels, which is what ends the reading on
 * the last pixel.
 */
#include "core/CompactPicture.h"

#include <unordered_map>

namespace prismela {

namespace {

// Seven bits a byte, the high bit set on every byte but the last.
void putNumber(std::vector<std::uint8_t>& out, std::size_t value)
{
    // The low seven bits go first: 300 is written as AC 02, that is 44 with the high bit set, then
    // 2.
    while (value >= 0x80) {
        out.push_back(std::uint8_t(value | 0x80));
        value >>= 7;
    }
    out.push_back(std::uint8_t(value));
}

// Moves the caller's pointer past the number, so successive calls read successive numbers. AC 02
// gives 44 + (2 << 7) = 300. The pointer must stand at the start of a number written by putNumber.
std::size_t takeNumber(const std::uint8_t*& in)
{
    std::size_t value = 0;
    for (int shift = 0;; shift += 7) {
        const std::uint8_t byte = *in++;
        value |= std::size_t(byte & 0x7F) << shift;
        if (byte < 0x80)
            return value;
    }
}

}  // namespace

CompactPicture::CompactPicture(const SurfaceView& surface) : m_width(surface.width), m_height(surface.height)
{
    std::unordered_map<std::uint32_t, std::size_t> numberOf;
    const auto addRun = [&](std::uint32_t colour, std::size_t length) {
        // The size is read before the push, so a new colour's number is its index in m_colours; a
        // colour already known keeps its first number.
        const auto [at, isNew] = numberOf.try_emplace(colour, m_colours.size());
        if (isNew)
            m_colours.push_back(colour);
        // A run has at least one pixel, so storing length - 1 loses nothing and lets a run of 128
        // fit in one byte.
        putNumber(m_runs, at->second);
        putNumber(m_runs, length - 1);
    };
    // Runs go on from one row to the next: a page's margins are one run.
    std::uint32_t colour = 0;
    // Zero means that no run is open yet, so a first pixel of value 0 isn't taken for the
    // continuation of one.
    std::size_t length = 0;
    for (int y = 0; y < m_height; ++y) {
        const std::uint32_t* row = surface.row(y);
        for (int x = 0; x < m_width; ++x) {
            if (length > 0 && row[x] == colour) {
                ++length;
                continue;
            }
            if (length > 0)
                addRun(colour, length);
            colour = row[x];
            length = 1;
        }
    }
    // No change of colour closes the last run; an empty picture has none.
    if (length > 0)
        addRun(colour, length);
    // bytes() counts capacity, so spare room would be held and charged to the picture.
    m_colours.shrink_to_fit();
    m_runs.shrink_to_fit();
}

// Read only: the view's words are never written.
CompactPicture::CompactPicture(const Picture& picture)
    : CompactPicture(SurfaceView{const_cast<std::uint32_t*>(picture.bits()), picture.width(), picture.height(),
                                 picture.width()})
{
}

PixelBox CompactPicture::restoreOn(const SurfaceView& surface) const
{
    PixelBox changed;
    if (surface.width != m_width || surface.height != m_height)
        return changed;
    const std::uint8_t* in = m_runs.data();
    const std::uint8_t* const end = in + m_runs.size();
    int x = 0;
    int y = 0;
    while (in != end) {
        const std::uint32_t colour = m_colours[takeNumber(in)];
        for (std::size_t left = takeNumber(in) + 1; left > 0; --left) {
            std::uint32_t& pixel = surface.row(y)[x];
            // Pixels already right are skipped, which keeps the box to real changes.
            if (pixel != colour) {
                pixel = colour;
                changed.extend({x, y, x + 1, y + 1});
            }
            if (++x == m_width) {
                x = 0;
                ++y;
            }
        }
    }
    return changed;
}

}  // namespace prismela
