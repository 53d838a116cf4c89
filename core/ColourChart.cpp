/*
 * Builds the chart's table by correcting the stepped levels once, then pairing them in three
 * families around a full channel.
 */
#include "ColourChart.h"

#include "Rounding.h"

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
    // Raises v / 255 to the power 1 / gamma, so a gamma above 1 lightens: level 3 at gamma 2
    // becomes 28.
    return int(roundHalfEven(255.0 * std::exp(std::log(v / 255.0) / gamma)));
}

namespace {

// The NbNiveaux levels after correction, from the full one down.
std::array<int, NbNiveaux> chartLevels(double gamma)
{
    std::array<int, NbNiveaux> niveaux{};
    for (int n = 0; n < NbNiveaux; ++n)
        niveaux[std::size_t(n)] = CorrigeGamma(255 - PasDeNiveau * n, gamma);
    return niveaux;
}

}  // namespace

ChartTable chartTable(double gamma)
{
    const std::array<int, NbNiveaux> niveaux = chartLevels(gamma);
    const int plein = CorrigeGamma(255, gamma);
    ChartTable table{};
    std::size_t k = 0;
    for (int famille = 1; famille <= 3; ++famille)
        for (int i : niveaux)
            for (int j : niveaux)
                table[k++] = famille == 1 ? rgb(i, j, plein) : famille == 2 ? rgb(plein, j, i) : rgb(j, plein, i);
    return table;
}

}  // namespace prismela
