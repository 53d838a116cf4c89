#include "BenchSupport.h"

#include "Picture.h"
#include "StartUp.h"

#include <QApplication>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace {

std::atomic<long> g_allocations{0};

void counted()
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

// Qt allocates its strings and containers with malloc, not operator new, so
// the count sits on malloc itself: these definitions take the place of the C
// library's, which they call. Under AddressSanitizer, which brings its own
// malloc, nothing is counted.
#if !defined(__SANITIZE_ADDRESS__)
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size)
{
    counted();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size)
{
    counted();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size)
{
    counted();
    return __libc_realloc(p, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    counted();
    return __libc_memalign(alignment, size);
}
void* memalign(std::size_t alignment, std::size_t size)
{
    counted();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size)
{
    counted();
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    void* p = __libc_memalign(alignment, size);
    if (!p)
        return ENOMEM;
    *out = p;
    return 0;
}
}
#endif

namespace prismela::bench {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "prismela_bench";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The texts, faces and translations the program starts with, so that
        // labels and memos cost here what they cost there.
        InitialiserUnites();
        prepareApplication(*new QApplication(argc, argv));
    }
}

long heapAllocations()
{
    return g_allocations.load(std::memory_order_relaxed);
}

AllocationCount::AllocationCount(benchmark::State& state) : m_state(state), m_start(heapAllocations()) {}

AllocationCount::~AllocationCount()
{
    m_state.counters["allocs"] =
        benchmark::Counter(double(heapAllocations() - m_start), benchmark::Counter::kAvgIterations);
}

namespace {

// The floor every handler is measured against: clearing one panel's surface.
void BM_MemsetFloor(benchmark::State& state)
{
    Picture p(kPanelWidth, kPanelHeight);
    int value = 0;
    for (auto _ : state) {
        std::memset(p.bits(), ++value & 0xFF, std::size_t(kPanelWidth) * kPanelHeight * 4);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemsetFloor);

}  // namespace

}  // namespace prismela::bench
