#include "screens/PhosphorScreen.h"

#include "components/PixelTag.h"
#include "core/ColourRules.h"
#include "core/Rounding.h"
#include "screens/SidePage.h"

#include <cmath>

namespace prismela {

namespace {

constexpr int kSlotWidth = 5;
constexpr int kSlotHeight = 8;

// A little less than the r x sqrt(3) of touching circles, so that the dots
// of neighbouring rows overlap by about a pixel.
int rowPitch(int r)
{
    return int(roundHalfEven(r * std::sqrt(3.0L) - 1));
}

int twoThirdsOf(int h)
{
    return int(roundHalfEven(2.0L * h / 3));
}

// Where the dots, the band and the slots lie on a panel of a given size, and
// in which order they are drawn. The walk is the same for the full drawing
// and for the redraw of one colour; only the element callbacks differ.
template <typename Dot, typename Band, typename Slot>
void walkPhosphors(int w, int h, Dot&& dot, Band&& band, Slot&& slot)
{
    constexpr int r = PhosphorScreen::TailleLuminophore;
    const int s = rowPitch(r);
    // Each row is a run of colour triples; the second row starts half a dot
    // further right and one colour earlier, so neighbours are always three.
    const auto row = [&](int y, int x, const std::array<int, 3>& channels) {
        while (x < w) {
            for (const int channel : channels) {
                x += 2 * r;
                if (x < w - r)
                    dot(channel, x - r, y - r, x + r, y + r);
            }
        }
    };
    int y = 0;
    while (y < h / 3 - 3 * r) {
        y += s;
        row(y, 0, {kChannelRed, kChannelGreen, kChannelBlue});
        y += s;
        row(y, r, {kChannelBlue, kChannelRed, kChannelGreen});
    }
    y += s;
    const int bandBottom = twoThirdsOf(h);
    band(0, y, w, bandBottom);

    // Columns of two triples of slots, the right-hand one half a slot lower.
    constexpr int half = kSlotHeight / 2;
    for (int x = 0; x < w; x += 6 * kSlotWidth) {
        for (int top = bandBottom + 4; top < h; top += kSlotHeight) {
            for (int i = 0; i < 6; ++i) {
                const int left = x + i * kSlotWidth;
                const int down = i < 3 ? 0 : half;
                slot(i % 3, left, top + down, left + kSlotWidth, top + down + kSlotHeight);
            }
        }
    }
}

}  // namespace

PhosphorScreen::PhosphorScreen(QWidget* drawingPage, QWidget* sidePage, const QString& explanation)
    : Screen(ecLumino, kPages), MPLumino(new TMyPanel(drawingPage)),
      Sliders(sidePage, SliderSet{QStringLiteral("E3"), 1, 255, 255, kLights, QStringLiteral("CBRVBE3")}),
      m_explanation(explanation)
{
    MPLumino->setObjectName(QStringLiteral("MPLumino"));
    MPLumino->setGeometry(32, 48, 217, 177);
    MPLumino->SetColor(clBlack);
    MPLumino->SetCaption(QStringLiteral("MPLumino"));
    MPLumino->OnPaint = [this] { MPLuminoPaint(); };
    MPLumino->setAccessibleName(QStringLiteral("Les luminophores rouges, verts et bleus d'un écran couleur"));
    MemoE3 = explanationMemo(sidePage, QStringLiteral("MemoE3"));
    // This page's blue label is spelt so, unlike its neighbours.
    Sliders.label(kChannelBlue)->setObjectName(QStringLiteral("LBlBE3"));
    Sliders.onChange = [this](QScrollBar* sender) { SBRE3Change(sender); };

    Sliders.chainTabOrder(MemoE3, {Sliders.coupling()});
    new PixelTag(MPLumino, [this] { return MPLumino->surfaceImage(); }, [] { return false; });
}

void PhosphorScreen::reset()
{
    Sliders.startAgain();
    MPLumino->Invalidate();
    enter();
}

void PhosphorScreen::enter()
{
    showExplanation(MemoE3, m_explanation);
}

std::array<int, 3> PhosphorScreen::positions() const
{
    return {Sliders.position(kChannelRed), Sliders.position(kChannelGreen), Sliders.position(kChannelBlue)};
}

void PhosphorScreen::drawPhosphors(int onlyChannel)
{
    Canvas& canvas = MPLumino->canvas();
    const std::array<int, 3> p = positions();
    const std::array<TColor, 3> colours = {inChannel(kChannelRed, p[0]), inChannel(kChannelGreen, p[1]),
                                          inChannel(kChannelBlue, p[2])};
    const auto phosphor = [&](auto shape) {
        return [&, shape](int channel, int left, int top, int right, int bottom) {
            if (onlyChannel != kEveryColour && channel != onlyChannel)
                return;
            canvas.brush.setColor(colours[std::size_t(channel)]);
            (canvas.*shape)(left, top, right, bottom);
        };
    };
    walkPhosphors(
        MPLumino->width(), MPLumino->height(), phosphor(&Canvas::Ellipse),
        [&](int left, int top, int right, int bottom) {
            canvas.brush.setColor(rgb(p[0], p[1], p[2]));
            canvas.Rectangle(left, top, right, bottom);
        },
        phosphor(&Canvas::Rectangle));
}

void PhosphorScreen::MPLuminoPaint()
{
    drawPhosphors(kEveryColour);
}

void PhosphorScreen::SBRE3Change(QScrollBar* sender)
{
    const int channel = Sliders.couple(sender);
    if (channel < 0)
        return;
    const int position = sender->value();
    Sliders.showPercent(channel, channel == kChannelGreen ? percentOf(position) : phosphorPercentOf(position));
    drawPhosphors(channel);
    MPLumino->flush();
}

}  // namespace prismela
