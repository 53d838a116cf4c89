#include "ClownInk.h"
#include "Pictures.h"

namespace prismela::pictures {

namespace {

using ink::Area;
using ink::Page;
using ink::Vec;

constexpr int kWidth = 477;
constexpr int kHeight = 286;
// Below this, a region is too fiddly to click and is inked instead.
constexpr int kSmallestRegion = 40;

void drawBalloon(Page& page, Vec centre, double rx, double ry, double turn)
{
    page.shape(ink::ellipse(centre, rx, ry, turn));
    // The shine on the rubber, an open stroke so the balloon stays one region.
    page.line(ink::curve({{centre.x - rx * 0.55, centre.y - ry * 0.1},
                          {centre.x - rx * 0.45, centre.y - ry * 0.45},
                          {centre.x - rx * 0.15, centre.y - ry * 0.65}},
                         false));
}

void drawBalloons(Page& page, Vec hand)
{
    struct Balloon {
        Vec centre;
        double rx, ry, turn;
    };
    const Balloon balloons[] = {
        {{52, 66}, 27, 34, -12},
        {{112, 44}, 25, 31, 6},
        {{46, 154}, 22, 28, -20},
    };
    for (const Balloon& b : balloons) {
        const Vec knot{b.centre.x, b.centre.y + b.ry};
        page.line(ink::curve({knot, {(knot.x + hand.x) / 2 - 6, (knot.y + hand.y) / 2 + 8}, hand}, false));
        drawBalloon(page, b.centre, b.rx, b.ry, b.turn);
        page.shape(ink::polygon({{knot.x - 4, knot.y + 5}, {knot.x, knot.y - 2}, {knot.x + 4, knot.y + 5}}));
    }
}

void drawSky(Page& page)
{
    page.shape(ink::star({402, 44}, 24, 10, 5, 8));
    page.shape(ink::star({448, 118}, 17, 7, 5, -10));
    page.shape(ink::star({372, 118}, 13, 6, 5, 20));
    page.shape(ink::star({168, 30}, 14, 6, 5, -6));
    for (const Vec confetti : {Vec{350, 28}, Vec{440, 190}, Vec{400, 250}, Vec{92, 250}, Vec{30, 222}, Vec{200, 12}})
        page.shape(ink::ellipse(confetti, 7, 7));
}

void drawCostume(Page& page)
{
    const Area suit = page.area(ink::curve(
        {{180, 192}, {238, 186}, {296, 192}, {330, 236}, {344, 300}, {132, 300}, {146, 236}}, true));
    page.shape(suit);
    const Area right = page.area(ink::polygon({{238, 180}, {400, 180}, {400, 300}, {238, 300}}));
    // The left half in diamonds, the right half in spots.
    page.line(ink::polygon({{238, 180}, {238, 300}}), suit);
    for (int k = -2; k <= 3; ++k) {
        page.line(ink::polygon({{130.0 + 36 * k, 300}, {238.0 + 36 * k, 192}}), suit - right);
        page.line(ink::polygon({{130.0 + 36 * k, 192}, {238.0 + 36 * k, 300}}), suit - right);
    }
    for (const Vec spot : {Vec{262, 214}, Vec{300, 226}, Vec{278, 252}, Vec{318, 266}, Vec{256, 276}})
        page.shape(page.area(ink::ellipse(spot, 9, 9)) & suit & right);
    // A patch sewn on the left, stitches across its edge.
    const Vec patch{192, 262};
    page.shape(ink::polygon({{patch.x - 16, patch.y - 14}, {patch.x + 15, patch.y - 17},
                             {patch.x + 18, patch.y + 13}, {patch.x - 14, patch.y + 16}}));
    for (int i = -1; i <= 1; ++i) {
        page.line(ink::polygon({{patch.x + 10 * i - 2, patch.y - 20}, {patch.x + 10 * i + 2, patch.y - 11}}));
        page.line(ink::polygon({{patch.x + 10 * i - 2, patch.y + 11}, {patch.x + 10 * i + 2, patch.y + 20}}));
    }
    for (const double y : {214.0, 244.0, 274.0}) {
        page.shape(ink::ellipse({238, y}, 9, 9));
        page.line(ink::polygon({{235, y - 1}, {236, y - 1}}));
        page.line(ink::polygon({{241, y - 1}, {242, y - 1}}));
    }
}

void drawArms(Page& page)
{
    // The left arm is raised and holds the strings; the right one waves.
    page.shape(ink::curve({{186, 200}, {150, 176}, {128, 154}, {116, 164}, {140, 196}, {172, 226}}, true));
    page.shape(ink::ellipse({124, 157}, 14, 9, -40));
    page.shape(ink::curve({{292, 200}, {330, 180}, {352, 160}, {366, 170}, {338, 200}, {306, 226}}, true));
    page.shape(ink::ellipse({360, 162}, 14, 9, 40));
}

void drawGloves(Page& page)
{
    page.shape(ink::ellipse({110, 146}, 14, 12, -20));
    page.shape(ink::ellipse({120, 136}, 6, 9, 30));
    page.shape(ink::ellipse({374, 146}, 14, 12, 20));
    page.shape(ink::ellipse({362, 136}, 6, 9, -30));
    page.line(ink::polygon({{376, 134}, {382, 144}}));
    page.line(ink::polygon({{370, 136}, {376, 148}}));
}

void drawRuff(Page& page)
{
    for (const double x : {186.0, 290.0, 208.0, 268.0, 238.0}) {
        const double turn = (x - 238) * 0.4;
        page.shape(ink::ellipse({x, 184}, 24, 15, turn));
    }
}

void drawHair(Page& page)
{
    for (const double side : {-1.0, 1.0}) {
        Area tuft = page.area(ink::ellipse({238 + side * 62, 100}, 20, 20));
        for (const Vec puff : {Vec{70, 80}, Vec{76, 122}, Vec{52, 112}})
            tuft = tuft | page.area(ink::ellipse({238 + side * puff.x, puff.y}, 17, 17));
        page.shape(tuft);
        page.line(ink::curve({{238 + side * 64, 96}, {238 + side * 58, 102}, {238 + side * 64, 108}}, false));
    }
}

void drawFace(Page& page)
{
    page.shape(ink::ellipse({238, 124}, 48, 50));
    for (const double side : {-1.0, 1.0}) {
        const double x = 238 + side * 19;
        // Painted diamonds over and under the eyes.
        page.shape(ink::polygon({{x, 84}, {x + 11, 108}, {x, 132}, {x - 11, 108}}));
        page.shape(ink::ellipse({x, 108}, 8, 11));
        page.shape(ink::ellipse({x + side * 1.5, 112}, 4.5, 5.5));
        page.line(ink::curve({{x - 10, 84}, {x, 78}, {x + 10, 84}}, false));
        page.shape(ink::ellipse({238 + side * 34, 138}, 8, 8));
    }
    // The smile: lips around an open mouth with a tongue.
    page.shape(ink::curve({{204, 140}, {238, 154}, {272, 140}, {262, 162}, {238, 172}, {214, 162}}, true));
    page.shape(ink::curve({{214, 148}, {238, 157}, {262, 148}, {254, 160}, {238, 166}, {222, 160}}, true));
    page.shape(ink::ellipse({238, 163}, 10, 4.5));
    page.shape(ink::ellipse({238, 132}, 13, 12));
    page.line(ink::curve({{231, 126}, {233, 123}, {237, 122}}, false));
}

void drawHat(Page& page)
{
    const Area cone = page.area(ink::curve({{196, 80}, {222, 44}, {250, 14}, {262, 46}, {282, 78}}, false));
    page.shape(cone);
    for (int k = 0; k < 3; ++k) {
        const double y = 34 + 14 * k;
        page.line(ink::polygon({{190, y + 16}, {300, y - 6}}), cone);
    }
    page.shape(ink::ellipse({239, 80}, 50, 9, -3));
    Area pompom = page.area(ink::ellipse({250, 14}, 9, 9));
    for (const Vec puff : {Vec{242, 10}, Vec{258, 10}, Vec{250, 20}})
        pompom = pompom | page.area(ink::ellipse(puff, 6, 6));
    page.shape(pompom);
}

}  // namespace

Picture drawClown()
{
    // Back to front: each part hides what it covers.
    Page page(kWidth, kHeight);
    drawSky(page);
    drawBalloons(page, {118, 150});
    drawCostume(page);
    drawArms(page);
    drawGloves(page);
    drawRuff(page);
    drawHair(page);
    drawFace(page);
    drawHat(page);
    return page.finish(kSmallestRegion);
}

}  // namespace prismela::pictures
