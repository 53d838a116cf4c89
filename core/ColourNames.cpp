/*
 * Names a colour by measuring how far it looks from each entry of a fixed table. The channel bytes
 * become linear light, then XYZ, then L*a*b* in labOf, and deltaE2000 compares two such values.
 * colourNameOf runs that comparison over the whole table with no upper limit on the distance, so
 * even a colour far from every entry gets a name. The table's own L*a*b* values are kept from the
 * first call on.
 */
#include "core/ColourNames.h"

#include <array>
#include <cmath>
#include <limits>

namespace prismela {

namespace {

// The table is written as RRGGBB, but a TColor holds red in its low byte, so the digits can't be
// used as they stand: hex(0xFF8000) has to become rgb(255, 128, 0).
constexpr TColor hex(std::uint32_t rrggbb)
{
    return rgb(int(rrggbb >> 16), int((rrggbb >> 8) & 0xFF), int(rrggbb & 0xFF));
}

// The greys are evenly spaced in the channels, the secondaries at full
// strength; the other entries stand where the words are usually painted.
constexpr std::array<NamedColour, 20> kNames = {{
    {"noir", hex(0x000000)},
    {"blanc", hex(0xFFFFFF)},
    {"gris clair", hex(0xC0C0C0)},
    {"gris", hex(0x808080)},
    {"gris foncé", hex(0x404040)},
    {"rouge", hex(0xFF0000)},
    {"vert", hex(0x00FF00)},
    {"bleu", hex(0x0000FF)},
    {"cyan", hex(0x00FFFF)},
    {"magenta", hex(0xFF00FF)},
    {"jaune", hex(0xFFFF00)},
    {"orange", hex(0xFF8000)},
    {"rose", hex(0xFF80C0)},
    {"violet", hex(0x8000FF)},
    {"marron", hex(0x804000)},
    {"bleu ciel", hex(0x80C0FF)},
    {"vert clair", hex(0x80FF80)},
    {"bordeaux", hex(0x800020)},
    {"kaki", hex(0x808000)},
    {"turquoise", hex(0x40E0D0)},
}};

constexpr double kPi = 3.14159265358979323846;

double degrees(double radians)
{
    return radians * 180.0 / kPi;
}

double radians(double degrees)
{
    return degrees * kPi / 180.0;
}

double linear(int channel)
{
    const double c = channel / 255.0;
    // The sRGB curve is a straight line near black and a power above it. Channel 10 gives 0.0392
    // and takes the line; channel 11 gives 0.0431 and takes the power.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double labCurve(double t)
{
    constexpr double d = 6.0 / 29.0;
    // Below d cubed (about 0.0089) a straight line replaces the cube root, whose slope grows
    // without limit at 0. Both pieces give 6/29 where they meet. At 0 the line gives 4/29, which
    // makes L exactly the 0 expected of black.
    return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
}

// The hue angle in degrees from 0 to 360; 0 for a grey.
double hueOf(double a, double b)
{
    if (a == 0 && b == 0)
        return 0;
    const double h = degrees(std::atan2(b, a));
    // atan2 answers from -180 to 180, so -90 becomes 270.
    return h < 0 ? h + 360 : h;
}

}  // namespace

std::span<const NamedColour> colourNameTable()
{
    return kNames;
}

Lab labOf(TColor colour)
{
    const double r = linear(redOf(colour));
    const double g = linear(greenOf(colour));
    const double b = linear(blueOf(colour));
    // Dividing by the white point's X and Z (its Y is 1) brings white to x = y = z = 1, hence L =
    // 100 with a and b at 0.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = labCurve(x);
    const double fy = labCurve(y);
    const double fz = labCurve(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double deltaE2000(const Lab& first, const Lab& second)
{
    // Sharma, Wu and Dalal's statement of the formula, step by step.
    const double pow25to7 = 6103515625.0;
    const double c1 = std::hypot(first.a, first.b);
    const double c2 = std::hypot(second.a, second.b);
    const double meanC7 = std::pow((c1 + c2) / 2, 7);
    // Stretches the a axis for weak colours: g is 0.5 at zero chroma and falls towards 0 as the
    // mean chroma passes 25.
    const double g = 0.5 * (1 - std::sqrt(meanC7 / (meanC7 + pow25to7)));
    const double a1 = (1 + g) * first.a;
    const double a2 = (1 + g) * second.a;
    const double c1p = std::hypot(a1, first.b);
    const double c2p = std::hypot(a2, second.b);
    const double h1p = hueOf(a1, first.b);
    const double h2p = hueOf(a2, second.b);

    const double dL = second.L - first.L;
    const double dC = c2p - c1p;
    double dh = 0;
    // A grey has no hue, so the hue difference stays 0 as soon as one side has no chroma.
    if (c1p * c2p != 0) {
        dh = h2p - h1p;
        // Goes the short way round the circle: from 350 to 10 the raw difference is -340, which
        // becomes 20.
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2));

    const double meanL = (first.L + second.L) / 2;
    const double meanCp = (c1p + c2p) / 2;
    // The sum is left unhalved when one side is grey: that side's hue counts as 0, so the sum is
    // the other side's hue.
    double meanH = h1p + h2p;
    if (c1p * c2p != 0) {
        // Hues more than 180 apart have their middle across 0. For 300 and 20 the sum is 320, and
        // (320 + 360) / 2 gives 340, where a plain mean would give 160.
        if (std::abs(h1p - h2p) <= 180)
            meanH /= 2;
        else
            meanH = meanH < 360 ? (meanH + 360) / 2 : (meanH - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(radians(meanH - 30)) + 0.24 * std::cos(radians(2 * meanH)) +
                     0.32 * std::cos(radians(3 * meanH + 6)) - 0.20 * std::cos(radians(4 * meanH - 63));
    const double dTheta = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double meanCp7 = std::pow(meanCp, 7);
    const double rc = 2 * std::sqrt(meanCp7 / (meanCp7 + pow25to7));
    const double l50 = (meanL - 50) * (meanL - 50);
    const double sl = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    const double sc = 1 + 0.045 * meanCp;
    const double sh = 1 + 0.015 * meanCp * t;
    // Ties the chroma and hue differences together around hue 275, in the blues; away from there
    // dTheta is close to 0 and the term fades.
    const double rt = -std::sin(radians(2 * dTheta)) * rc;
    const double l = dL / sl;
    const double c = dC / sc;
    const double h = dH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

const char* colourNameOf(TColor colour)
{
    // The table's own colours, worked out once.
    static const auto kLabs = [] {
        std::array<Lab, kNames.size()> labs{};
        for (std::size_t i = 0; i < kNames.size(); ++i)
            labs[i] = labOf(kNames[i].colour);
        return labs;
    }();
    // Drops the byte above the three channels, so it can't affect the name.
    const Lab lab = labOf(colour & 0xFFFFFFu);
    const char* nearest = kNames[0].name;
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        const double distance = deltaE2000(lab, kLabs[i]);
        // Strictly less, so of two entries at the same distance the earlier one in the table wins.
        if (distance < best) {
            best = distance;
            nearest = kNames[i].name;
        }
    }
    return nearest;
}

}  // namespace prismela
