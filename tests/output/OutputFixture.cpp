/*
 * Builds the surfaces that the output tests print and copy, and paints each with the same pattern
 * in a colour of its own. A code picks both the colour and the surface, together with the rows to
 * drop or blank, and outputOn hands that choice to a TOutput as a callback. Codes 1 and 4 share
 * one panel, and codes without a case of their own fall to the chart.
 */
#include "OutputFixture.h"

#include "QtSurface.h"

namespace prismela::test {

void drawPattern(Canvas& canvas, TColor body)
{
    const int w = canvas.width();
    const int h = canvas.height();
    auto fill = [&canvas](TColor c, int left, int top, int right, int bottom) {
        canvas.brush.setColor(c);
        canvas.FillRect(left, top, right, bottom);
    };
    // The order matters, as later fills cover earlier ones. At height 385 teal takes rows 365 to
    // 367 and purple 368 to 384, so cutting 17 rows leaves teal last and cutting 20 leaves the
    // body colour.
    fill(body, 0, 0, w, h);
    fill(kBlock, 0, 0, w / 2, h / 2);
    fill(kTeal, 0, h - 20, w, h - 17);
    fill(kPurple, 0, h - 17, w, h);
}

TColor bodyColourOf(int ecran)
{
    switch (ecran) {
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

struct Surfaces::Parts {
    TMyPanel addSous, plageAdd, lumino, plageSous;
    TImage peindre, nuancier;
};

namespace {

// The handler keeps a reference to the panel, which must therefore stay where it is; Parts lives
// on the heap and is not moved.
void preparePanel(TMyPanel& panel, TColor body)
{
    // Every repaint draws the pattern again, as a screen's paint handler would.
    panel.OnPaint = [&panel, body] { drawPattern(panel.canvas(), body); };
    panel.resize(kWidth, kHeight);
    panel.show();
    panel.Repaint();
}

void prepareImage(TImage& image, TColor body)
{
    image.resize(kWidth, kHeight);
    drawPattern(image.canvas(), body);
}

}  // namespace

Surfaces::Surfaces() : m(std::make_unique<Parts>())
{
    preparePanel(m->addSous, bodyColourOf(1));
    preparePanel(m->plageAdd, bodyColourOf(2));
    preparePanel(m->lumino, bodyColourOf(3));
    preparePanel(m->plageSous, bodyColourOf(5));
    prepareImage(m->peindre, bodyColourOf(6));
    prepareImage(m->nuancier, bodyColourOf(7));
}

// Defaulted here because unique_ptr needs the complete Parts to delete it.
Surfaces::~Surfaces() = default;

Capture Surfaces::captureOf(int ecran) const
{
    switch (ecran) {
    case 1:
    case 4:
        return {m->addSous.surfaceImage()};
    case 2:
        return {m->plageAdd.surfaceImage(), 17, 20};
    case 3:
        return {m->lumino.surfaceImage()};
    case 5:
        return {m->plageSous.surfaceImage(), 17, 20};
    case 6:
        return {imageOf(m->peindre.picture()), 20, 0};
    default:
        return {imageOf(m->nuancier.picture())};
    }
}

TOutput Surfaces::outputOn(PrintForms forms, int ecran, Services services) const
{
    // The surface is captured when the output calls back, not now, so this object must outlive the
    // TOutput returned.
    return TOutput(forms, [this, ecran] { return captureOf(ecran); }, nullptr, services);
}

TMyPanel& Surfaces::discs()
{
    return m->addSous;
}

TImage& Surfaces::paint()
{
    return m->peindre;
}

TColor colourAt(const QImage& image, int x, int y)
{
    return colourOf(image.pixelColor(x, y));
}

}  // namespace prismela::test
