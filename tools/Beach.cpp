// The two beach pictures: the same beach four times, as its light or ink
// layers and as the whole scene, recoloured by the screens' flood fills.
#include "tools/BeachScene.h"
#include "tools/Pictures.h"

#include <initializer_list>

namespace prismela::pictures {

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 366;
constexpr int kLeftPane = 2;
constexpr int kRightPane = 241;

using enum BeachPart;

// Every part its own area, all in one colour.
PaneLook plain(TColor colour)
{
    PaneLook look;
    for (int i = 0; i < kBeachPartCount; ++i)
        look[std::size_t(i)] = {colour, i};
    return look;
}

PaneLook& paint(PaneLook& look, std::initializer_list<BeachPart> parts, TColor colour)
{
    for (const BeachPart part : parts)
        look[std::size_t(part)].colour = colour;
    return look;
}

// The parts become one area: a fill from any of them covers them all.
PaneLook& join(PaneLook& look, std::initializer_list<BeachPart> parts)
{
    const int area = look[std::size_t(*parts.begin())].area;
    for (const BeachPart part : parts)
        look[std::size_t(part)].area = area;
    return look;
}

// The frame: a checkerboard left showing around and between the panes.
Picture framed()
{
    Picture picture(kWidth, kHeight, clBlack);
    for (int y = 0; y < kHeight; ++y)
        for (int x = (y + 1) % 2; x < kWidth; x += 2)
            picture.setPixel(x, y, clWhite);
    return picture;
}

struct PanePlace {
    Point origin;
    int height;
    PaneVariant variant;
    PaneLook look;
};

Picture drawPanes(std::initializer_list<PanePlace> panes)
{
    Picture picture = framed();
    for (const PanePlace& pane : panes)
        drawPane(picture, pane.origin, BeachPane(pane.height, pane.variant), pane.look);
    return picture;
}

// The light layers: each pane shows where its primary is, on black.
PaneLook greenLayer()
{
    PaneLook look = plain(clBlack);
    paint(look, {Sky, Cloud, Sun, LimeSegment, Sand, Patch, Spot}, clLime);
    return join(look, {Sky, Cloud, Sun, LimeSegment, Sand});
}

PaneLook blueLayer()
{
    PaneLook look = plain(clBlack);
    paint(look, {Sky, Cloud, FuchsiaSegment, Sea, Board}, clBlue);
    return join(look, {Sky, Cloud, FuchsiaSegment, Sea, Board});
}

PaneLook redLayer()
{
    PaneLook look = plain(clBlack);
    return paint(look, {Cloud, Sun, FuchsiaSegment, RedSegment, Sand, Sail, Board}, clRed);
}

PaneLook lightScene()
{
    PaneLook look = plain(clBlack);
    paint(look, {Sky, Patch}, clAqua);
    paint(look, {Sun, Sand}, clYellow);
    paint(look, {RedSegment, Sail}, clRed);
    paint(look, {LimeSegment}, clLime);
    paint(look, {FuchsiaSegment, Board}, clFuchsia);
    paint(look, {Sea}, clBlue);
    // The spot is kept white here; the fills make it lime.
    return paint(look, {Cloud, Spot}, clWhite);
}

// The cyan layer joins everything that takes cyan ink around the parasol.
PaneLook cyanLayer()
{
    PaneLook look = plain(clWhite);
    return join(look, {Sky, Patch, LimeSegment, Pole, Sea});
}

}  // namespace

Picture drawPlageAdd()
{
    // The top panes reach two rows lower than the bottom ones.
    constexpr int kTop = 3;
    constexpr int kBottom = 186;
    return drawPanes({
        {{kLeftPane, kTop}, 178, {}, greenLayer()},
        {{kRightPane, kTop}, 178, {}, blueLayer()},
        // The red fills expect this sail one pixel short at its lowest corner.
        {{kLeftPane, kBottom}, 176, {{}, true}, redLayer()},
        {{kRightPane, kBottom}, 176, {}, lightScene()},
    });
}

Picture drawPlageSou()
{
    constexpr int kTop = 3;
    constexpr int kBottom = 184;
    return drawPanes({
        // The magenta layer's pole stands a pixel higher and to the right.
        {{kLeftPane, kTop}, 176, {{1, -1}, false}, plain(clWhite)},
        {{kRightPane, kTop}, 176, {}, plain(clWhite)},
        {{kLeftPane, kBottom}, 176, {}, cyanLayer()},
        {{kRightPane, kBottom}, 176, {}, plain(clWhite)},
    });
}

}  // namespace prismela::pictures
