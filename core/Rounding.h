#pragma once
#include <cmath>

namespace prismela {

// Rounding of the program's real numbers: to the nearest integer, halves to
// the even neighbour (the default rounding mode of the processor).
inline long roundHalfEven(long double v)
{
    return std::lrint(v);
}

}  // namespace prismela
