#include "core/detail/FloodFill.h"

#include "core/detail/FillRules.h"

#include <algorithm>

namespace prismela {

namespace {

// Scanline fill with an explicit stack of segments: each segment is a run of
// a row next to a filled run of the row before it. Filled runs go on in the
// same direction, and where they stick out past their parent run they also
// look back.
template <typename Rule>
class SpanFill {
public:
    SpanFill(const SurfaceView& surface, Rule rule, std::uint32_t word, std::vector<FillSegment>& stack)
        : m_s(surface), m_rule(rule), m_word(word), m_stack(stack)
    {
    }

    // x, y: a fillable pixel of the surface. Gives the box around what it filled.
    PixelBox run(int x, int y)
    {
        m_stack.clear();
        std::uint32_t* row = m_s.row(y);
        const int left = fillLeftOf(y, row, x);
        const int right = fillFrom(y, row, x) - 1;
        filled(y, left, right);
        push(y - 1, left, right, -1);
        push(y + 1, left, right, 1);
        while (!m_stack.empty()) {
            const FillSegment seg = m_stack.back();
            m_stack.pop_back();
            exploreSegment(seg);
        }
        return m_box;
    }

private:
    void exploreSegment(const FillSegment& seg)
    {
        const int y = seg.y;
        std::uint32_t* row = m_s.row(y);
        int x = seg.left;
        int start = 0;
        if (m_rule.fillable(y, row, x)) {
            start = fillLeftOf(y, row, x);
        } else {
            x = nextFillable(y, row, x + 1, seg.right + 1);
            start = x;
        }
        while (x <= seg.right) {
            const int end = fillFrom(y, row, x) - 1;
            filled(y, start, end);
            push(y + seg.dy, start, end, seg.dy);
            // The parent run's row beside it is left to explore, except the
            // pixels just past the parent run, which stopped it.
            if (start < seg.left - 1)
                push(y - seg.dy, start, seg.left - 2, -seg.dy);
            if (end > seg.right + 1)
                push(y - seg.dy, seg.right + 2, end, -seg.dy);
            // row[end + 1] is not fillable.
            x = start = nextFillable(y, row, end + 2, seg.right + 1);
        }
    }

    void filled(int y, int left, int right)
    {
        m_rule.filled(y, left, right);
        m_box.extend({left, y, right + 1, y + 1});
    }

    void push(int y, int left, int right, int dy)
    {
        if (y >= 0 && y < m_s.height)
            m_stack.push_back({y, left, right, dy});
    }

    // Each scan goes by blocks of 16 words, then of 4, then word by word.

    // Fills the run that starts at x, a fillable pixel; one past its end.
    int fillFrom(int y, std::uint32_t* row, int x) const
    {
        for (; x + 16 <= m_s.width && m_rule.template allFillable<4>(y, row, x); x += 16)
            std::fill(row + x, row + x + 16, m_word);
        for (; x + 4 <= m_s.width && m_rule.template allFillable<1>(y, row, x); x += 4)
            std::fill(row + x, row + x + 4, m_word);
        for (; x < m_s.width && m_rule.fillable(y, row, x); ++x)
            row[x] = m_word;
        return x;
    }

    // Fills the run that ends just before x; its first pixel (x if none).
    int fillLeftOf(int y, std::uint32_t* row, int x) const
    {
        for (; x >= 16 && m_rule.template allFillable<4>(y, row, x - 16); x -= 16)
            std::fill(row + x - 16, row + x, m_word);
        for (; x >= 4 && m_rule.template allFillable<1>(y, row, x - 4); x -= 4)
            std::fill(row + x - 4, row + x, m_word);
        for (; x > 0 && m_rule.fillable(y, row, x - 1); --x)
            row[x - 1] = m_word;
        return x;
    }

    // The first fillable pixel from x on; `limit` or more when none lies before it.
    int nextFillable(int y, const std::uint32_t* row, int x, int limit) const
    {
        while (x + 16 <= limit && m_rule.skippable16(y, row + x, x))
            x += 16;
        while (x + 4 <= limit && m_rule.template noneFillable<1>(row + x))
            x += 4;
        while (x < limit && !m_rule.fillable(y, row, x))
            ++x;
        return x;
    }

    const SurfaceView& m_s;
    Rule m_rule;
    std::uint32_t m_word;
    std::vector<FillSegment>& m_stack;
    PixelBox m_box;  // around what was filled
};

}  // namespace

// ---------------------------------------------------------------- marks

void FillMarks::prepare(int width, int height)
{
    const int wordsPerRow = (width + 63) / 64;
    if (wordsPerRow != m_wordsPerRow || height != m_height) {
        m_wordsPerRow = wordsPerRow;
        m_height = height;
        m_bits.assign(std::size_t(wordsPerRow) * std::size_t(height), 0);
        m_top = height;
        m_bottom = -1;
        m_firstWord = wordsPerRow;
        m_lastWord = -1;
    }
}

void FillMarks::set(int y, int left, int right)
{
    const int first = left >> 6;
    const int last = right >> 6;
    m_top = std::min(m_top, y);
    m_bottom = std::max(m_bottom, y);
    m_firstWord = std::min(m_firstWord, first);
    m_lastWord = std::max(m_lastWord, last);
    std::uint64_t* bits = m_bits.data() + row(y);
    const std::uint64_t head = ~std::uint64_t(0) << (left & 63);
    const std::uint64_t tail = ~std::uint64_t(0) >> (63 - (right & 63));
    if (first == last) {
        bits[first] |= head & tail;
        return;
    }
    bits[first] |= head;
    std::fill(bits + first + 1, bits + last, ~std::uint64_t(0));
    bits[last] |= tail;
}

std::uint32_t FillMarks::run(int y, int x, int count) const
{
    const std::uint64_t* bits = m_bits.data() + row(y) + (x >> 6);
    const int shift = x & 63;
    std::uint64_t marks = bits[0] >> shift;
    if (shift + count > 64)
        marks |= bits[1] << (64 - shift);
    return std::uint32_t(marks) & ((1u << count) - 1);
}

void FillMarks::clear()
{
    for (int y = m_top; y <= m_bottom; ++y)
        std::fill(m_bits.data() + row(y) + m_firstWord, m_bits.data() + row(y) + m_lastWord + 1, 0);
    m_top = m_height;
    m_bottom = -1;
    m_firstWord = m_wordsPerRow;
    m_lastWord = -1;
}

// ---------------------------------------------------------------- fills

PixelBox fillToBorder(const SurfaceView& surface, FillScratch& scratch, int x, int y, std::uint32_t border,
                      std::uint32_t fill)
{
    scratch.marks.prepare(surface.width, surface.height);
    const PixelBox box = SpanFill(surface, BorderRule{border, fill, scratch.marks}, fill, scratch.stack).run(x, y);
    scratch.marks.clear();
    return box;
}

PixelBox fillSurface(const SurfaceView& surface, FillScratch& scratch, int x, int y, std::uint32_t target,
                     std::uint32_t fill, std::vector<FilledRun>* painted)
{
    return SpanFill(surface, SurfaceRule{target, painted}, fill, scratch.stack).run(x, y);
}

}  // namespace prismela
