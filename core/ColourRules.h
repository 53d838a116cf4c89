#pragma once
// The rules every screen shares to turn slider positions into colours and
// back: which byte holds which channel, the lights and inks of the three
// channels, the complements of subtractive synthesis, and the percentages
// written under the sliders.
#include "core/Colour.h"

#include <array>

namespace prismela {

// The three channels, in the order of a colour's bytes and of a page's sliders.
enum Channel : int { kChannelRed = 0, kChannelGreen = 1, kChannelBlue = 2 };

// The colour of each channel's slider: its light on the additive screens,
// the ink that takes that light away on the subtractive ones.
constexpr std::array<TColor, 3> kLights = {clRed, clLime, clBlue};
constexpr std::array<TColor, 3> kInks = {clAqua, clFuchsia, clYellow};

// An amount of one channel alone, in that channel's byte: a disc or a
// phosphor of that colour. Amounts of the three channels add up without
// carrying, which is why discs drawn in XOR keep their channels apart.
constexpr TColor inChannel(int channel, int amount)
{
    return TColor(amount) << (8 * channel);
}

// Subtractive synthesis: each ink removes its amount from one channel of
// white (cyan from red, magenta from green, yellow from blue). Amounts are at
// most 255, so the channels never borrow from one another.
constexpr TColor lightFromInk(int cyan, int magenta, int yellow)
{
    return clWhite - rgb(cyan, magenta, yellow);
}

constexpr int inkFromLight(int channel)
{
    return 255 - channel;
}

// The percentage under a slider: 100 x p / 255 to the nearest integer. The
// divisor stays 255 on the sliders that stop at 254, which show 100% there.
int percentOf(int position);

// The percentage under the phosphor screen's red and blue sliders: 0 at
// position 16, where a phosphor starts to glow, 100 at 255, negative below 16.
int phosphorPercentOf(int position);

}  // namespace prismela
