#pragma once
#include <cstdint>
#include <cstring>

// Four pixel words at a time: how the flood fill scans and the short runs
// are written. In the compiler's generic vectors where it has them (SSE2 on
// x86-64, NEON on ARM); in plain loops giving the same results where it has
// not, or when the build asks for them (PRISMELA_PORTABLE_LANES), so that
// both ways are tested on any machine.
namespace prismela::lanes {

#if (defined(__GNUC__) || defined(__clang__)) && !defined(PRISMELA_PORTABLE_LANES)

using Quad = std::uint32_t __attribute__((vector_size(16)));
// What comparing a quad gives: a lane of all ones where it holds, of zeros
// elsewhere; masks combine with | and &.
using Mask = std::int32_t __attribute__((vector_size(16)));

inline Quad splat(std::uint32_t word)
{
    return Quad{word, word, word, word};
}

// Two 64-bit halves tell in one test each what four lanes would in four.
inline bool all(Mask m)
{
    using Halves = std::uint64_t __attribute__((vector_size(16)));
    const auto h = Halves(m);
    return (h[0] & h[1]) == ~std::uint64_t(0);
}

inline bool none(Mask m)
{
    using Halves = std::uint64_t __attribute__((vector_size(16)));
    const auto h = Halves(m);
    return (h[0] | h[1]) == 0;
}

#else

struct Quad {
    std::uint32_t lane[4];
};

struct Mask {
    bool lane[4];

    Mask& operator|=(Mask other)
    {
        for (int i = 0; i < 4; ++i)
            lane[i] = lane[i] || other.lane[i];
        return *this;
    }
    Mask& operator&=(Mask other)
    {
        for (int i = 0; i < 4; ++i)
            lane[i] = lane[i] && other.lane[i];
        return *this;
    }
    friend Mask operator|(Mask a, Mask b) { return a |= b; }
    friend Mask operator&(Mask a, Mask b) { return a &= b; }
};

inline Mask operator==(Quad q, std::uint32_t word)
{
    Mask m;
    for (int i = 0; i < 4; ++i)
        m.lane[i] = q.lane[i] == word;
    return m;
}

inline Quad splat(std::uint32_t word)
{
    return Quad{{word, word, word, word}};
}

inline bool all(Mask m)
{
    return m.lane[0] && m.lane[1] && m.lane[2] && m.lane[3];
}

inline bool none(Mask m)
{
    return !(m.lane[0] || m.lane[1] || m.lane[2] || m.lane[3]);
}

#endif

// Unaligned, as rows of pixels are.
inline Quad load(const std::uint32_t* p)
{
    Quad q;
    std::memcpy(&q, p, sizeof q);
    return q;
}

inline void store(std::uint32_t* p, Quad q)
{
    std::memcpy(p, &q, sizeof q);
}

}  // namespace prismela::lanes
