#pragma once
// The colours of the chart: the colour cube seen from its white corner, in
// three families of NbNiveaux x NbNiveaux colours. In each family one primary
// stays full and the two others step down from 255 through levels that the
// pupil's gamma reshapes.
#include "core/Colour.h"

#include <array>

namespace prismela {

// The levels of each varying channel, and the cells along a sector's side.
constexpr int NbNiveaux = 10;
// The levels step down from 255 and stop at 3, not 0.
constexpr int LevelStep = 256 / (NbNiveaux - 1);

// Entry k of the chart at index k - 1, families one after the other.
using ChartTable = std::array<TColor, 3 * NbNiveaux * NbNiveaux>;

// The gamma slider's position in hundredths: 0.01 to 3.00.
double gammaOfPosition(int position);

// The pupil's gamma reshapes a level; 0 stays 0 and 255 stays 255.
int CorrigeGamma(int v, double gamma);

// Family 1 keeps blue full, family 2 red, family 3 green; in each, the outer
// index sets one of the other channels and the inner index the last.
ChartTable chartTable(double gamma);

}  // namespace prismela
