#pragma once
// Six surfaces at the screens' size, each painted with a pattern that tells
// it from the others and shows where its bottom rows went.
#include "TOutput.h"

#include <QImage>

#include <memory>

namespace prismela::test {

constexpr int kWidth = 480;
constexpr int kHeight = 385;

// The pattern: the surface's own colour everywhere, a black block in the top
// left quarter, teal on rows H-20 to H-18 and purple on the last 17 rows.
constexpr TColor kBlock = clBlack;
constexpr TColor kTeal = 0x808000;
constexpr TColor kPurple = 0x800080;
void drawPattern(Canvas& canvas, TColor body);

// The colour that marks each surface.
TColor bodyColourOf(int ecran);

class Surfaces {
public:
    Surfaces();
    ~Surfaces();
    ScreenSurfaces surfaces() const;

private:
    struct Parts;
    std::unique_ptr<Parts> m;
};

// The colour of an image's pixel as the program speaks of it.
TColor colourAt(const QImage& image, int x, int y);

}  // namespace prismela::test
