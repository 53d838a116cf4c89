#pragma once
#include <cstdint>
#include <functional>

namespace prismela {

// Milliseconds since some fixed moment, on 32 bits: the counter wraps after
// some 49 days, so elapsed times are taken as unsigned differences.
using TickSource = std::function<std::uint32_t()>;

std::uint32_t GetTickCount();
// Tests start the counter where they like, just below the wrap for instance.
void setTickSource(TickSource source);

constexpr std::uint32_t elapsedTicks(std::uint32_t start, std::uint32_t now) { return now - start; }

}  // namespace prismela
