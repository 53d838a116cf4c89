#pragma once
// A small PNG writer for the tests: every colour type, depth, interlacing
// and transparency chunk laid out by hand, including the kinds Qt's own
// writer never makes (16-bit colour with a transparent colour, palettes
// with transparency, grey of 2 or 4 bits).
#include <QByteArray>
#include <QtEndian>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace prismela::test {

inline std::uint32_t crc32Of(const QByteArray& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= std::uint8_t(byte);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray bigEndian(std::uint32_t value, int bytes)
{
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i)
        out += char((value >> (8 * i)) & 0xFF);
    return out;
}

// A PNG whose header declares another size, its checksum made right again.
inline QByteArray withPngSize(QByteArray png, quint32 width, quint32 height)
{
    const auto put32 = [&png](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = char((v >> (24 - 8 * i)) & 0xFF);
    };
    put32(16, width);
    put32(20, height);
    put32(29, crc32Of(png.mid(12, 17)));  // over "IHDR" and its 13 bytes
    return png;
}

// One chunk: its length, its type, its data and the checksum over the last two.
inline QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    return bigEndian(std::uint32_t(data.size()), 4) + type + data + bigEndian(crc32Of(type + data), 4);
}

enum PngColourType { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };

struct PngLayout {
    int width = 0;
    int height = 0;
    PngColourType colourType = Grey;
    int depth = 8;
    bool interlaced = false;
    QByteArray palette = {};       // PLTE's data, for a palette
    QByteArray transparency = {};  // tRNS's data, or nothing
};

// The samples of pixel (x, y), as many as the colour type has channels.
using PngSamples = std::function<std::vector<int>(int x, int y)>;

inline QByteArray pngFile(const PngLayout& layout, const PngSamples& samples)
{
    // The pixels of one pass's rows, each row led by filter type 0.
    QByteArray raw;
    const auto addPass = [&](int left, int top, int dx, int dy) {
        for (int y = top; y < layout.height; y += dy) {
            if (left >= layout.width)
                break;
            raw += char(0);
            int bits = 0;
            std::uint32_t pending = 0;
            for (int x = left; x < layout.width; x += dx)
                for (const int sample : samples(x, y)) {
                    pending = (pending << layout.depth) | std::uint32_t(sample);
                    bits += layout.depth;
                    while (bits >= 8) {
                        raw += char((pending >> (bits - 8)) & 0xFF);
                        bits -= 8;
                    }
                }
            if (bits > 0)
                raw += char((pending << (8 - bits)) & 0xFF);
        }
    };
    if (layout.interlaced) {
        constexpr std::array<std::array<int, 4>, 7> kAdam7 = {
            {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
        for (const auto& [left, top, dx, dy] : kAdam7)
            addPass(left, top, dx, dy);
    } else {
        addPass(0, 0, 1, 1);
    }
    // qCompress gives a zlib stream after four bytes of its own.
    const QByteArray packed = qCompress(raw).mid(4);

    const QByteArray header = bigEndian(std::uint32_t(layout.width), 4) + bigEndian(std::uint32_t(layout.height), 4) +
                              char(layout.depth) + char(layout.colourType) + char(0) + char(0) +
                              char(layout.interlaced ? 1 : 0);
    QByteArray file("\x89PNG\r\n\x1a\n", 8);
    file += pngChunk("IHDR", header);
    if (!layout.palette.isEmpty())
        file += pngChunk("PLTE", layout.palette);
    if (!layout.transparency.isEmpty())
        file += pngChunk("tRNS", layout.transparency);
    return file + pngChunk("IDAT", packed) + pngChunk("IEND", QByteArray());
}

}  // namespace prismela::test
