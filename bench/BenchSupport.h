#pragma once
// What every benchmark of the program shares: the Qt application they run
// in, the size of a drawing panel, and the count of heap allocations.
#include <benchmark/benchmark.h>

namespace prismela::bench {

// The drawing panels' size: the floor clears one such surface.
constexpr int kPanelWidth = 480;
constexpr int kPanelHeight = 385;

// The offscreen application, created on first use and kept for the run.
void ensureApplication();

// A first base of a fixture, so that the application exists before its widgets.
struct WithApplication {
    WithApplication() { ensureApplication(); }
};

// Every malloc, calloc, realloc and aligned allocation since the program
// started, operator new included (it allocates through malloc).
long heapAllocations();

// Reports the allocations made between its construction and its end as the
// counter "allocs", per iteration: build it just before the timed loop.
class AllocationCount {
public:
    explicit AllocationCount(benchmark::State& state);
    ~AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

private:
    benchmark::State& m_state;
    long m_start;
};

}  // namespace prismela::bench
