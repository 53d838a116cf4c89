#pragma once
// What every benchmark of the program shares: the Qt application they run
// in, the services its windows are built with, the size of a drawing panel,
// and the count of heap allocations.
#include "platform/Services.h"

#include <benchmark/benchmark.h>

namespace prismela::bench {

// The drawing panels' size: the floor clears one such surface.
constexpr int kPanelWidth = 480;
constexpr int kPanelHeight = 385;

// The offscreen application, created on first use and kept for the run.
void ensureApplication();

// The program's own services, kept for the run.
inline Services programServices()
{
    static PlatformServices platform;
    return platform.services();
}

// A first base of a fixture, so that the application exists before its widgets.
struct WithApplication {
    WithApplication() { ensureApplication(); }
};

// Every operator new of this thread since it started: what C++ code allocates.
long heapAllocations();

// Every malloc, calloc, realloc and aligned allocation of this thread since it
// started, those of operator new and of Qt's strings and containers with them.
long mallocCalls();

// Reports what was allocated between its construction and its end, per
// iteration: operator new calls as the counter "allocs", malloc-family calls
// as "mallocs". Build it just before the timed loop.
class AllocationCount {
public:
    explicit AllocationCount(benchmark::State& state);
    ~AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

private:
    benchmark::State& m_state;
    long m_start;
    long m_startMallocs;
};

}  // namespace prismela::bench
