/*
 * Turns channel amounts into text in one of three notations, and reads and cycles the choice of
 * notation. pixelValuesText builds its line from amountText, so lights and inks follow the same
 * notation.
 */
#include "core/ValueDisplay.h"

#include "core/ColourRules.h"

#include <array>
#include <cstdio>

namespace prismela {

std::optional<ValueDisplay> parseValueDisplay(std::string_view word)
{
    // The match is exact: other spellings, capitals or an empty word give nullopt.
    if (word == "percent")
        return ValueDisplay::Percent;
    if (word == "byte")
        return ValueDisplay::Byte;
    if (word == "hex")
        return ValueDisplay::Hex;
    return std::nullopt;
}

ValueDisplay nextValueDisplay(ValueDisplay display)
{
    switch (display) {
    case ValueDisplay::Percent:
        return ValueDisplay::Byte;
    case ValueDisplay::Byte:
        return ValueDisplay::Hex;
    // Hex leaves the switch to reach the return below, which closes the cycle.
    case ValueDisplay::Hex:
        break;
    }
    return ValueDisplay::Percent;
}

std::string amountText(ValueDisplay display, int amount)
{
    char text[16];
    switch (display) {
    case ValueDisplay::Percent:
        std::snprintf(text, sizeof text, "%d%%", percentOf(amount));
        break;
    case ValueDisplay::Byte:
        std::snprintf(text, sizeof text, "%d", amount);
        break;
    case ValueDisplay::Hex:
        // The mask keeps the low byte, so the text has exactly two digits: 5 gives "05".
        std::snprintf(text, sizeof text, "%02X", unsigned(amount) & 0xFFu);
        break;
    }
    return text;
}

std::string pixelValuesText(ValueDisplay display, TColor colour, bool withInks)
{
    const std::array<int, 3> lights = {redOf(colour), greenOf(colour), blueOf(colour)};
    // The separating spaces are part of the letters; only the first has none in front, as it opens
    // the text.
    static constexpr std::array<const char*, 3> kLightLetters = {"R ", " V ", " B "};
    static constexpr std::array<const char*, 3> kInkLetters = {" C ", " M ", " J "};
    std::string text;
    for (std::size_t ch = 0; ch < 3; ++ch)
        text += kLightLetters[ch] + amountText(display, lights[ch]);
    // Each ink is derived from its light before formatting, not from the light's rounded text.
    if (withInks)
        for (std::size_t ch = 0; ch < 3; ++ch)
            text += kInkLetters[ch] + amountText(display, inkFromLight(lights[ch]));
    return text;
}

}  // namespace prismela
