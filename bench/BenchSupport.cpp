#include "bench/BenchSupport.h"

#include "core/Picture.h"
#include "shell/StartUp.h"

#include <QApplication>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Counted per thread: what the benchmark's thread allocates, not what Qt's
// pool threads do meanwhile as they start or expire. Plain words set at load,
// so that reading them never allocates.
thread_local long t_allocations = 0;
thread_local long t_mallocs = 0;

void counted()
{
    ++t_mallocs;
}

void* counted_new(std::size_t size)
{
    ++t_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void* counted_new(std::size_t size, std::align_val_t alignment)
{
    ++t_allocations;
    const std::size_t a = std::max(std::size_t(alignment), sizeof(void*));
    if (void* p = std::aligned_alloc(a, (std::max<std::size_t>(size, 1) + a - 1) / a * a))
        return p;
    throw std::bad_alloc();
}

}  // namespace

// Two counts, both taking the place of the library's own functions, which
// they call: operator new, what C++ code allocates with; and malloc, under
// it, which also sees Qt's strings and containers. Under AddressSanitizer,
// which brings its own of both, nothing is counted.
#if !defined(__SANITIZE_ADDRESS__)
void* operator new(std::size_t size)
{
    return counted_new(size);
}
void* operator new[](std::size_t size)
{
    return counted_new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return counted_new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return operator new(size, std::nothrow);
}
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return counted_new(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return counted_new(size, alignment);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}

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
        // The faces and translations the program starts with, so that
        // labels and memos cost here what they cost there.
        prepareApplication(*new QApplication(argc, argv));
    }
}

long heapAllocations()
{
    return t_allocations;
}

long mallocCalls()
{
    return t_mallocs;
}

AllocationCount::AllocationCount(benchmark::State& state)
    : m_state(state), m_start(heapAllocations()), m_startMallocs(mallocCalls())
{
}

AllocationCount::~AllocationCount()
{
    m_state.counters["allocs"] =
        benchmark::Counter(double(heapAllocations() - m_start), benchmark::Counter::kAvgIterations);
    m_state.counters["mallocs"] =
        benchmark::Counter(double(mallocCalls() - m_startMallocs), benchmark::Counter::kAvgIterations);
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
