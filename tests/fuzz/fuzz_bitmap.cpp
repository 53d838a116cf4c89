// libFuzzer target: any bytes read as a bitmap file the three ways the
// program reads one; a disagreement stops the run as a crash would.
#include "tests/fuzz/BitmapProbe.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string fault = prismela::bitmapDisagreement({data, size});
    if (!fault.empty()) {
        std::fprintf(stderr, "bitmap reader: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
