/*
 * Reads and writes uncompressed BMP files. Reading starts in layoutOf, which checks the headers,
 * colour table and pixel extent against the bytes given, and no row is decoded unless it reports
 * no error. decodeRows then picks a row decoder by depth, puts the rows in top-first order and
 * writes surface words wherever its caller points. decodeBmp collects them into a picture, while
 * drawBmp writes them straight to a target when no side is cut. encodeBmp stands apart and writes
 * bottom-up files with a 40-byte header.
 */
#include "core/Bmp.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace prismela {

namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
// Large enough for any picture a pupil colours, small enough that a forged
// header cannot make the program allocate gigabytes.
constexpr std::int64_t kMaxSide = 16384;
// With one side at its limit of 16384, the other can be 1024 at most.
constexpr std::int64_t kMaxPixels = 4096LL * 4096LL;

// Low byte first. There is no bounds check here: the caller must already know that both bytes
// exist.
std::uint32_t u16(std::span<const std::uint8_t> b, std::size_t at)
{
    return std::uint32_t(b[at]) | (std::uint32_t(b[at + 1]) << 8);
}

std::uint32_t u32(std::span<const std::uint8_t> b, std::size_t at)
{
    return u16(b, at) | (u16(b, at + 2) << 16);
}

// Bytes in a stored row, padded to a multiple of four. Five pixels of 24 bits are 120 bits, and
// (120 + 31) / 32 = 4 words, so 16 bytes.
std::int64_t stride(std::int64_t width, int bitsPerPixel)
{
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

void put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

// Checks upper limits only; layoutOf refuses zero and negative sides before it asks. The sides are
// tested before the product, which keeps the product of two positive sides small.
bool bmpSizeAllowed(std::int64_t width, std::int64_t height)
{
    return width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

std::span<const TColor> standardPalette16()
{
    // Static storage keeps the returned span valid after the call.
    static constexpr std::array<TColor, 16> palette = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    return palette;
}

namespace {

// A channel mask of a 32-bit file, accepted when it is one whole byte:
// the byte's shift, or -1.
int byteShiftOf(std::uint32_t mask)
{
    // A mask of 0x00FF0000 matches at 16. A five-bit mask such as 0x7C00 matches none of the four
    // places and gives -1.
    for (int shift = 0; shift < 32; shift += 8)
        if (mask == (0xFFu << shift))
            return shift;
    return -1;
}

// Indexed rows go a byte at a time: each of the 256 byte values stands for
// 8 / Bits pixels, whose words are looked up together. An index past the
// colour table reads as black.
template <int Bits>
class IndexedRow {
public:
    explicit IndexedRow(const std::vector<TColor>& palette)
    {
        for (unsigned byte = 0; byte < 256; ++byte)
            for (int k = 0; k < kPerByte; ++k) {
                // The leftmost pixel sits in the highest bits. With 4 bits, byte 0xA3 gives index
                // 10 for k = 0 and index 3 for k = 1.
                const unsigned index = (byte >> (8 - Bits * (k + 1))) & ((1u << Bits) - 1);
                m_words[byte][std::size_t(k)] = wordOf(index < palette.size() ? palette[index] : clBlack);
            }
    }

    void operator()(const std::uint8_t* src, std::uint32_t* dst, std::int64_t width) const
    {
        // A 1-bit row of 10 pixels copies one whole byte's 8 words, then 2 words of the next
        // byte's entry. Copying just the rest keeps the write inside the row, and a row that ends
        // on a whole byte reads no further one.
        const std::int64_t whole = width / kPerByte;
        for (std::int64_t i = 0; i < whole; ++i)
            std::memcpy(dst + i * kPerByte, m_words[src[i]].data(), sizeof(Words));
        if (const std::int64_t rest = width - whole * kPerByte)
            std::memcpy(dst + whole * kPerByte, m_words[src[whole]].data(), std::size_t(rest) * sizeof(std::uint32_t));
    }

private:
    static constexpr int kPerByte = 8 / Bits;
    using Words = std::array<std::uint32_t, kPerByte>;
    std::array<Words, 256> m_words;
};

void decodeRow24(const std::uint8_t* src, std::uint32_t* dst, std::int64_t width)
{
    // The file stores blue, green, red, hence the reversed indices.
    for (std::int64_t x = 0; x < width; ++x, src += 3)
        dst[x] = wordOf(rgb(src[2], src[1], src[0]));
}

struct ChannelRow32 {
    int redShift;
    int greenShift;
    int blueShift;
    void operator()(const std::uint8_t* src, std::uint32_t* dst, std::int64_t width) const
    {
        for (std::int64_t x = 0; x < width; ++x, src += 4) {
            // The pixel is put together low byte first, so that the shifts found from the masks
            // apply whatever the machine's byte order.
            const std::uint32_t v = std::uint32_t(src[0]) | std::uint32_t(src[1]) << 8 | std::uint32_t(src[2]) << 16 |
                                    std::uint32_t(src[3]) << 24;
            // With the default shifts of 16, 8 and 0, red is src[2], green src[1] and blue src[0];
            // the fourth byte is ignored.
            dst[x] = wordOf(rgb(int((v >> redShift) & 0xFF), int((v >> greenShift) & 0xFF), int((v >> blueShift) & 0xFF)));
        }
    }
};

// What the header says and where the pixels lie, every size checked
// against the bytes there are.
struct Layout {
    // Test this first: a refused layout leaves all the other fields at their defaults.
    BmpError error = BmpError::None;
    BmpInfo info;
    std::int64_t pixelOffset = 0;
    std::int64_t rowBytes = 0;
    // Where red, green and blue lie in a 32-bit pixel.
    int redShift = 16;
    int greenShift = 8;
    int blueShift = 0;
};

Layout refused(BmpError error)
{
    Layout out;
    out.error = error;
    return out;
}

// The order of the steps matters: each group of reads comes after the size check that covers it,
// and the dimensions are limited before any size is computed from them.
Layout layoutOf(std::span<const std::uint8_t> b)
{
    if (b.size() < 2 || b[0] != 'B' || b[1] != 'M')
        return refused(BmpError::NotBitmap);
    // The next two reads reach byte 18, the end of the header size field.
    if (b.size() < kFileHeader + 4)
        return refused(BmpError::Truncated);
    const std::uint32_t pixelOffset = u32(b, 10);
    const std::uint32_t headerSize = u32(b, 14);
    // This header has unsigned 16-bit sides, so its rows are bottom-up, and its colour table
    // entries take 3 bytes instead of 4.
    const bool core = headerSize == 12;  // the old OS/2 header
    if (!core && (headerSize < 40 || headerSize > 124))
        return refused(BmpError::NotBitmap);
    if (b.size() < kFileHeader + headerSize)
        return refused(BmpError::Truncated);
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t planes = 0;
    int bpp = 0;
    std::uint32_t compression = kBiRgb;
    std::uint32_t coloursUsed = 0;
    if (core) {
        width = u16(b, 18);
        height = u16(b, 20);
        planes = u16(b, 22);
        bpp = int(u16(b, 24));
    } else {
        // Read as signed, because a negative height marks rows stored from the top.
        width = std::int32_t(u32(b, 18));
        height = std::int32_t(u32(b, 22));
        planes = u16(b, 26);
        bpp = int(u16(b, 28));
        compression = u32(b, 30);
        coloursUsed = u32(b, 46);
    }
    const bool topDown = height < 0;
    // Negated in 64 bits: the lowest 32-bit height, -2147483648, becomes 2147483648 without
    // overflow and is then refused as too large.
    height = topDown ? -height : height;
    if (planes != 1 || width <= 0 || height <= 0)
        return refused(BmpError::NotBitmap);
    if (!bmpSizeAllowed(width, height))
        return refused(BmpError::TooLarge);
    // Masks are accepted for 32-bit pixels alone; with any other depth this compression is refused
    // below.
    const bool bitfields = compression == kBiBitfields && bpp == 32;
    if ((bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) || (compression != kBiRgb && !bitfields))
        return refused(BmpError::Unsupported);

    Layout out;
    // A 32-bit pixel is B, G, R, unused unless the file gives its masks,
    // which follow a 40-byte header and are part of the longer ones.
    if (bitfields) {
        constexpr std::size_t kMasks = kFileHeader + 40;
        // A 40-byte header does not count the masks in its size, so the earlier check does not
        // cover these 12 bytes.
        if (b.size() < kMasks + 12)
            return refused(BmpError::Truncated);
        out.redShift = byteShiftOf(u32(b, kMasks));
        out.greenShift = byteShiftOf(u32(b, kMasks + 4));
        out.blueShift = byteShiftOf(u32(b, kMasks + 8));
        if (out.redShift < 0 || out.greenShift < 0 || out.blueShift < 0)
            return refused(BmpError::Unsupported);
    }
    // The colour table follows the header; indexed files need one.
    if (bpp <= 8) {
        const std::size_t maxColours = std::size_t(1) << bpp;
        // Zero stands for a full table. A larger count is cut to what the depth can index: 300
        // colours in an 8-bit file are read as 256, which also bounds the reservation below.
        const std::size_t count = coloursUsed == 0 ? maxColours : std::min<std::size_t>(coloursUsed, maxColours);
        const std::size_t entry = core ? 3 : 4;
        const std::size_t at = kFileHeader + headerSize;
        if (at + count * entry > b.size())
            return refused(BmpError::Truncated);
        out.info.palette.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t e = at + i * entry;
            // Entries are stored blue, green, red; the fourth byte of the longer entry is skipped.
            out.info.palette.push_back(rgb(b[e + 2], b[e + 1], b[e]));
        }
    }
    out.rowBytes = stride(width, bpp);
    // The pixels may start later than the header's end, but not inside it.
    if (pixelOffset < kFileHeader + headerSize)
        return refused(BmpError::NotBitmap);
    // The last row must be complete, padding included. Two rows of 16 bytes need 32 bytes from the
    // pixel offset on. The sum is made in 64 bits so that a large offset cannot wrap round.
    if (std::int64_t(pixelOffset) + out.rowBytes * height > std::int64_t(b.size()))
        return refused(BmpError::Truncated);
    out.pixelOffset = pixelOffset;
    out.info.width = int(width);
    out.info.height = int(height);
    out.info.bitsPerPixel = bpp;
    out.info.compression = compression;
    out.info.topDown = topDown;
    return out;
}

// Decodes the rows first to last, from the top, each one into the words that
// rowAt(y) gives; a null pointer skips the row.
template <class RowAt>
void decodeRows(const Layout& layout, std::span<const std::uint8_t> b, RowAt rowAt)
{
    const BmpInfo& info = layout.info;
    const std::uint8_t* pixels = b.data() + layout.pixelOffset;
    // The row decoder is a template argument, so the depth is chosen once for the picture and not
    // for each pixel.
    const auto rows = [&](auto decodeRow) {
        for (int y = 0; y < info.height; ++y) {
            // Bottom-up files hold the last row first: with a height of 4, row 0 is read from
            // stored row 3.
            const int stored = info.topDown ? y : info.height - 1 - y;
            if (std::uint32_t* dst = rowAt(y))
                decodeRow(pixels + layout.rowBytes * stored, dst, info.width);
        }
    };
    switch (info.bitsPerPixel) {
    case 1:
        rows(IndexedRow<1>(info.palette));
        break;
    case 4:
        rows(IndexedRow<4>(info.palette));
        break;
    case 8:
        rows(IndexedRow<8>(info.palette));
        break;
    case 24:
        rows(decodeRow24);
        break;
    // Only 32 bits are left here, since layoutOf refuses other depths.
    default:
        rows(ChannelRow32{layout.redShift, layout.greenShift, layout.blueShift});
        break;
    }
}

// Every row, top first, one after the other.
std::vector<std::uint32_t> decodedWords(const Layout& layout, std::span<const std::uint8_t> b)
{
    const int width = layout.info.width;
    // Every word is written: cleared, not filled with a colour.
    std::vector<std::uint32_t> words(std::size_t(width) * std::size_t(layout.info.height));
    // The offset is computed in pointer width, and the rows follow one another with no padding.
    decodeRows(layout, b, [&](int y) { return words.data() + std::ptrdiff_t(y) * width; });
    return words;
}

}  // namespace

// Applies the checks of decodeBmp and drawBmp without reading a pixel.
BmpError checkBmp(std::span<const std::uint8_t> b)
{
    return layoutOf(b).error;
}

DecodedBmp decodeBmp(std::span<const std::uint8_t> b)
{
    Layout layout = layoutOf(b);
    DecodedBmp out;
    out.error = layout.error;
    // On an error the picture and the info stay as they were constructed.
    if (out.error != BmpError::None)
        return out;
    out.picture = Picture(layout.info.width, layout.info.height, decodedWords(layout, b));
    // Moved after the decoding, which still needs the palette in it.
    out.info = std::move(layout.info);
    return out;
}

BmpError drawBmp(std::span<const std::uint8_t> b, const SurfaceView& target, int x, int y)
{
    const Layout layout = layoutOf(b);
    if (layout.error != BmpError::None)
        return layout.error;
    const std::int64_t width = layout.info.width;
    // The columns on the target, in 64 bits so that x plus the width cannot overflow. With x = -3,
    // a width of 10 and a target 5 wide, x0 is 0 and x1 is 5, so decoded columns 3 to 7 are
    // copied.
    const std::int64_t x0 = std::max<std::int64_t>(x, 0);
    const std::int64_t x1 = std::min<std::int64_t>(std::int64_t(x) + width, target.width);
    // A picture wholly beside the target is no error: there is just nothing to draw.
    if (x0 >= x1)
        return BmpError::None;
    // Rows above or below the target are skipped one by one, so a picture cut at the top or bottom
    // can still be decoded in place.
    const auto onTarget = [&](int row) { return std::int64_t(y) + row >= 0 && std::int64_t(y) + row < target.height; };
    if (x0 == x && x1 == x + width) {
        // Wholly inside across: each row is decoded where it goes.
        decodeRows(layout, b, [&](int row) { return onTarget(row) ? target.row(y + row) + x : nullptr; });
        return BmpError::None;
    }
    // Cut at a side: decoded aside, then its visible part copied.
    const std::vector<std::uint32_t> words = decodedWords(layout, b);
    for (int row = 0; row < layout.info.height; ++row) {
        const std::uint32_t* decoded = words.data() + row * width;
        if (onTarget(row))
            std::copy(decoded + (x0 - x), decoded + (x1 - x), target.row(y + row) + x0);
    }
    return BmpError::None;
}

// A depth other than these five gives an empty result. The palette matters for indexed depths
// alone.
std::vector<std::uint8_t> encodeBmp(const Picture& picture, int bpp, std::span<const TColor> palette)
{
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32)
        return {};
    const int w = picture.width();
    const int h = picture.height();
    // Indexed files carry a full table, so that every index a pixel can hold
    // has a colour; missing entries are black, extra ones are dropped.
    const std::size_t tableSize = bpp <= 8 ? std::size_t(1) << bpp : 0;
    // For 24 and 32 bits the table size is 0, which empties the palette as well.
    palette = palette.first(std::min(palette.size(), tableSize));
    const std::int64_t rowBytes = stride(w, bpp);
    // The pixels follow the table directly: 14 + 40 + 1024 = 1078 for 8 bits, and 54 where there
    // is no table.
    const std::uint32_t offset = std::uint32_t(kFileHeader + 40 + tableSize * 4);
    const std::uint32_t imageBytes = std::uint32_t(rowBytes * h);
    std::vector<std::uint8_t> out;
    out.reserve(offset + imageBytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, offset + imageBytes);
    put32(out, 0);
    put32(out, offset);
    put32(out, 40);
    put32(out, std::uint32_t(w));
    // A positive height declares bottom-up rows, which the loop from h - 1 down to 0 must match.
    put32(out, std::uint32_t(h));
    put16(out, 1);
    put16(out, std::uint32_t(bpp));
    put32(out, kBiRgb);
    put32(out, imageBytes);
    put32(out, 3780);  // 96 dots per inch
    put32(out, 3780);
    put32(out, std::uint32_t(tableSize));
    put32(out, 0);
    for (std::size_t i = 0; i < tableSize; ++i) {
        const TColor c = i < palette.size() ? palette[i] : clBlack;
        out.push_back(std::uint8_t(blueOf(c)));
        out.push_back(std::uint8_t(greenOf(c)));
        out.push_back(std::uint8_t(redOf(c)));
        out.push_back(0);
    }
    // Matches exact colours, and the first of equal entries wins. A colour missing from the
    // palette gets index 0, not the nearest entry.
    auto indexOf = [&palette](TColor c) {
        const auto it = std::find(palette.begin(), palette.end(), c);
        return unsigned(it == palette.end() ? 0 : it - palette.begin());
    };
    const int bytesPerPixel = bpp / 8;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(rowBytes));
    for (int y = h - 1; y >= 0; --y) {
        // Cleared for each row, because the 1-bit and 4-bit cases add their bits with OR. It also
        // leaves the padding and the unused fourth byte at zero.
        std::fill(row.begin(), row.end(), 0);
        for (int x = 0; x < w; ++x) {
            const TColor c = picture.pixel(x, y);
            switch (bpp) {
            case 1:
                // Pixel 10 goes to byte 1, shifted by 7 - 2 = 5, as the leftmost pixel takes the
                // highest bit.
                row[std::size_t(x >> 3)] |= std::uint8_t(indexOf(c) << (7 - (x & 7)));
                break;
            case 4:
                // Even pixels take the high half of the byte, odd ones the low half: pixel 5 is
                // the low half of byte 2.
                row[std::size_t(x >> 1)] |= std::uint8_t(indexOf(c) << ((x & 1) ? 0 : 4));
                break;
            case 8:
                row[std::size_t(x)] = std::uint8_t(indexOf(c));
                break;
            default:  // 24 and 32 bits: blue, green, red (and an unused byte)
                row[std::size_t(bytesPerPixel * x)] = std::uint8_t(blueOf(c));
                row[std::size_t(bytesPerPixel * x + 1)] = std::uint8_t(greenOf(c));
                row[std::size_t(bytesPerPixel * x + 2)] = std::uint8_t(redOf(c));
                break;
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

}  // namespace prismela
