/*
 * Paints one known pattern, in a body colour that depends on the screen, on four panels and two
 * image controls, and hands their pictures out as captures by screen number. The constructor
 * prepares every surface, so captures can be taken at once. outputOn() passes on a callback into
 * captureOf(), not a finished image, so the Surfaces object must outlive the output it returns.
 */
#include "tests/output/OutputFixture.h"

#include "platform/QtSurface.h"

namespace prismela::test {

// Later fills cover earlier ones. On a canvas 30 high the block reaches down to 15, but the teal
// band starts at 10 and hides its lower part.
void drawPattern(Canvas& canvas, TColor body)
{
    const int w = canvas.width();
    const int h = canvas.height();
    auto fill = [&canvas](TColor c, int left, int top, int right, int bottom) {
        canvas.brush.setColor(c);
        canvas.FillRect(left, top, right, bottom);
    };
    fill(body, 0, 0, w, h);
    fill(kBlock, 0, 0, w / 2, h / 2);
    fill(kTeal, 0, h - 20, w, h - 17);
    fill(kPurple, 0, h - 17, w, h);
}

TColor bodyColourOf(int screen)
{
    switch (screen) {
    case 1:
    case 4:
        return clRed;
    case 2:
        return clLime;
    case 3:
        return clBlue;
    case 5:
        return clAqua;
    case 6:
        return clFuchsia;
    default:
        return rgb(255, 128, 0);
    }
}

// Defined only here, which is why the destructor is defaulted further down, where unique_ptr can
// see the whole type.
struct Surfaces::Parts {
    TMyPanel discs, additiveBeach, phosphors, subtractiveBeach;
    ImageControl paint, chart;
};

namespace {

// The handler keeps a reference to the panel, so the panel must stay at its address; Parts on the
// heap sees to that.
void preparePanel(TMyPanel& panel, TColor body)
{
    // Every repaint draws the pattern again, as a screen's paint handler would.
    panel.OnPaint = [&panel, body] { drawPattern(panel.canvas(), body); };
    panel.resize(kWidth, kHeight);
    panel.show();
    panel.Repaint();
}

void prepareImage(ImageControl& image, TColor body)
{
    // Sized first, because the pattern takes its measures from the canvas.
    image.resize(kWidth, kHeight);
    drawPattern(image.canvas(), body);
}

}  // namespace

Surfaces::Surfaces() : m(std::make_unique<Parts>())
{
    preparePanel(m->discs, bodyColourOf(1));
    preparePanel(m->additiveBeach, bodyColourOf(2));
    preparePanel(m->phosphors, bodyColourOf(3));
    preparePanel(m->subtractiveBeach, bodyColourOf(5));
    prepareImage(m->paint, bodyColourOf(6));
    prepareImage(m->chart, bodyColourOf(7));
}

Surfaces::~Surfaces() = default;

Capture Surfaces::captureOf(int screen) const
{
    switch (screen) {
    case 1:
    case 4:
        return {m->discs.surfaceImage()};
    case 2:
        return {m->additiveBeach.surfaceImage(), 17, 20};
    case 3:
        return {m->phosphors.surfaceImage()};
    case 5:
        return {m->subtractiveBeach.surfaceImage(), 17, 20};
    case 6:
        return {imageOf(m->paint.picture()), 20, 0};
    default:
        return {imageOf(m->chart.picture())};
    }
}

CaptureOutput Surfaces::outputOn(PrintForms forms, int screen, Services services) const
{
    // The surface is read when the callback runs, so it shows what has been drawn on it by then.
    return CaptureOutput(forms, [this, screen] { return captureOf(screen); }, nullptr, services);
}

TMyPanel& Surfaces::discs()
{
    return m->discs;
}

ImageControl& Surfaces::paint()
{
    return m->paint;
}

TColor colourAt(const QImage& image, int x, int y)
{
    return colourOf(image.pixelColor(x, y));
}

}  // namespace prismela::test
