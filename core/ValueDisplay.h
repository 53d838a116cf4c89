#pragma once
// How the program writes an amount of a channel (0 to 255): as the
// percentage of the sliders' labels, as the byte that the digital science
// course works with, or as its two hexadecimal digits.
#include "core/Colour.h"

#include <optional>
#include <string>
#include <string_view>

namespace prismela {

enum class ValueDisplay { Percent, Byte, Hex };

// "percent", "byte" or "hex", as the command line and the settings give them.
std::optional<ValueDisplay> parseValueDisplay(std::string_view word);
// The display that Ctrl+D moves on to: percent, byte, hex, percent again.
ValueDisplay nextValueDisplay(ValueDisplay display);

// An amount as written: "50%" (by the sliders' percentage rule), "128", "80".
std::string amountText(ValueDisplay display, int amount);

// The channels of a pixel, "R 255 V 128 B 0"; with the inks, the amounts of
// cyan, magenta and yellow that leave it follow: " C 0 M 127 J 255".
std::string pixelValuesText(ValueDisplay display, TColor colour, bool withInks);

}  // namespace prismela
