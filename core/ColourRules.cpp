#include "core/ColourRules.h"

#include "core/Rounding.h"

namespace prismela {

int percentOf(int position)
{
    // The product is whole; the quotient is taken in extended precision.
    return int(roundHalfEven((100L * position) * (1.0L / 255.0L)));
}

int phosphorPercentOf(int position)
{
    return int(roundHalfEven((position - 16) * 100 / 239.0L));
}

}  // namespace prismela
