#include "TickSource.h"

#include <chrono>

namespace prismela {

namespace {

std::uint32_t steadyTicks()
{
    using namespace std::chrono;
    return std::uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

TickSource& source()
{
    static TickSource s = steadyTicks;
    return s;
}

}  // namespace

std::uint32_t GetTickCount()
{
    return source()();
}

void setTickSource(TickSource s)
{
    source() = s ? std::move(s) : TickSource(steadyTicks);
}

}  // namespace prismela
