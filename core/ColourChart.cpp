/*
 * Builds a table of gamma-corrected colours in three families, each holding one channel at full
 * while the other two step through the same levels.
 */
#include "core/ColourChart.h"

#include "core/Rounding.h"

#include <cmath>

namespace prismela {

double gammaOfPosition(int position)
{
    return position * 0.01;
}

int CorrigeGamma(int v, double gamma)
{
    if (v == 0)
        return 0;
    // This is 255 * (v / 255)^(1 / gamma): 128 at gamma 2.2 gives 186. Zero is handled above
    // because its logarithm is not finite.
    return int(roundHalfEven(255.0 * std::exp(std::log(v / 255.0) / gamma)));
}

namespace {

// The NbNiveaux levels after correction, from the full one down.
std::array<int, NbNiveaux> chartLevels(double gamma)
{
    std::array<int, NbNiveaux> levels{};
    for (int n = 0; n < NbNiveaux; ++n)
        levels[std::size_t(n)] = CorrigeGamma(255 - LevelStep * n, gamma);
    return levels;
}

}  // namespace

ChartTable chartTable(double gamma)
{
    const std::array<int, NbNiveaux> levels = chartLevels(gamma);
    const int full = CorrigeGamma(255, gamma);
    // Blue, red, then green is held full; j varies fastest, so each family fills NbNiveaux *
    // NbNiveaux consecutive entries.
    ChartTable table{};
    std::size_t k = 0;
    for (int family = 1; family <= 3; ++family)
        for (int i : levels)
            for (int j : levels)
                table[k++] = family == 1 ? rgb(i, j, full) : family == 2 ? rgb(full, j, i) : rgb(j, full, i);
    return table;
}

}  // namespace prismela
