#pragma once
// Six surfaces at the screens' size, each painted with a pattern that tells
// it from the others and shows where its bottom rows went, captured as each
// screen captures its own; and the print forms.
#include "components/ImageControl.h"
#include "components/TMyPanel.h"
#include "output/CaptureOutput.h"
#include "output/TFrmImprime.h"
#include "output/TFrmPatience.h"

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
TColor bodyColourOf(int screen);

class Surfaces {
public:
    Surfaces();
    ~Surfaces();
    // What screen `ecran` hands to output: the disc panel for 1 and 4, 17 rows
    // dropped by printing and 20 blank on the clipboard on 2 and 5, the silver
    // band's 20 dropped by printing on 6, the chart for any unknown code.
    Capture captureOf(int screen) const;
    // Output on the surface of screen `ecran`.
    CaptureOutput outputOn(PrintForms forms, int screen, Services services) const;
    TMyPanel& discs();
    ImageControl& paint();

private:
    struct Parts;
    std::unique_ptr<Parts> m;
};

// The print forms as the main window makes them.
struct TestPrintForms {
    TFrmImprime sizeForm;
    TFrmPatience patience;
    PrintForms forms() { return {sizeForm, patience}; }
};

// The colour of an image's pixel as the program speaks of it.
TColor colourAt(const QImage& image, int x, int y);

}  // namespace prismela::test
