#include "output/PrintLayout.h"

#include <cmath>
#include <cstdint>

namespace prismela {

double sizeFactor(int itemIndex)
{
    switch (itemIndex) {
    case 0:
        return 0.25;
    case 1:
        return 0.5;
    default:
        return 1.0;
    }
}

PrintPlacement placeOnPage(int pageWidth, double factor, int capturedWidth, int capturedHeight)
{
    // std::lrint rounds in the current mode, to nearest with halves to even.
    PrintPlacement p;
    p.margin = int(std::lrint(0.05 * pageWidth));
    p.width = int(std::lrint(factor * (0.9 * pageWidth)));
    if (capturedWidth > 0)
        p.height = int(std::lrint(double(std::int64_t(p.width) * capturedHeight) / capturedWidth));
    return p;
}

}  // namespace prismela
