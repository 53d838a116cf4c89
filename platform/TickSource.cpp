/*
 * Reads the steady clock in whole milliseconds, keeping only the low 32 bits.
 */
#include "platform/TickSource.h"

#include <chrono>

namespace prismela {

std::uint32_t SteadyTicks::GetTickCount()
{
    using namespace std::chrono;
    return std::uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace prismela
