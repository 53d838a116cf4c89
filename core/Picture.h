#pragma once
#include "core/Colour.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace prismela {

// Where a canvas draws: pixel memory that someone else owns (a panel, a
// picture), one word a pixel, rows `stride` words apart.
struct SurfaceView {
    std::uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    std::uint32_t* row(int y) const { return bits + std::ptrdiff_t(y) * stride; }
};

// A picture that owns its pixels: decoded bitmaps, the image controls'
// pictures, the captures of output.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, TColor fill = clWhite)
        : m_width(width > 0 ? width : 0), m_height(height > 0 ? height : 0),
          m_bits(std::size_t(m_width) * std::size_t(m_height), wordOf(fill)) {}
    // Takes pixel words already laid out row after row, width x height of
    // them, so that a decoder need not fill the picture before writing it.
    Picture(int width, int height, std::vector<std::uint32_t> words)
        : m_width(width > 0 ? width : 0), m_height(height > 0 ? height : 0), m_bits(std::move(words))
    {
        m_bits.resize(std::size_t(m_width) * std::size_t(m_height), wordOf(clBlack));
    }

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool isEmpty() const { return m_bits.empty(); }

    std::uint32_t* bits() { return m_bits.data(); }
    const std::uint32_t* bits() const { return m_bits.data(); }
    const std::uint32_t* row(int y) const { return m_bits.data() + std::ptrdiff_t(y) * m_width; }

    TColor pixel(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height)
            return clInvalid;
        return colourOf(m_bits[std::size_t(y) * m_width + x]);
    }
    void setPixel(int x, int y, TColor c)
    {
        if (x >= 0 && y >= 0 && x < m_width && y < m_height)
            m_bits[std::size_t(y) * m_width + x] = wordOf(c);
    }

    SurfaceView view() { return {m_bits.data(), m_width, m_height, m_width}; }

    bool operator==(const Picture&) const = default;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_bits;
};

}  // namespace prismela
