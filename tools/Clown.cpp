/*
 * Draws a clown with balloons, ball and drum as black outlines on a white page. Each part is
 * painted over the earlier ones: a shape blanks its inside to white and inks its rim, while a line
 * only adds ink, so the order of calls decides what is seen. Where a pattern must stay within a
 * part, the part's area is kept and passed along as a mask. Once the parts are down, the page is
 * finished, which inks over regions too small to keep.
 */
#include "tools/ClownInk.h"
#include "tools/Pictures.h"

#include <cmath>
#include <numbers>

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
        // The lowest point of the ellipse before it is turned; the first balloon's is (52, 66 +
        // 34) = (52, 100).
        const Vec knot{b.centre.x, b.centre.y + b.ry};
        // Drawn before the balloon and the knot, which then cover the string's upper end. The
        // middle point sags from the halfway mark by 6 to the left and 8 down: for the first
        // balloon it is (79, 133).
        page.line(ink::curve({knot, {(knot.x + hand.x) / 2 - 6, (knot.y + hand.y) / 2 + 8}, hand}, false));
        drawBalloon(page, b.centre, b.rx, b.ry, b.turn);
        page.shape(ink::polygon({{knot.x - 4, knot.y + 5}, {knot.x, knot.y - 2}, {knot.x + 4, knot.y + 5}}));
    }
}

void drawSky(Page& page)
{
    page.shape(ink::star({402, 44}, 24, 10, 5, 8));
    page.shape(ink::star({452, 124}, 17, 7, 5, -10));
    page.shape(ink::star({382, 122}, 13, 6, 5, 20));
    page.shape(ink::star({170, 30}, 14, 6, 5, -6));
    for (const Vec confetti : {Vec{346, 30}, Vec{452, 66}, Vec{414, 172}, Vec{20, 214}, Vec{200, 12}})
        page.shape(ink::ellipse(confetti, 7, 7));
    // Streamers curling through the air.
    page.line(ink::curve({{318, 96}, {330, 84}, {340, 96}, {350, 84}, {362, 96}}, false));
    page.line(ink::curve({{16, 108}, {26, 98}, {32, 110}, {42, 100}}, false));
}

// A striped ball at the clown's side.
void drawBall(Page& page)
{
    const Vec centre{412, 240};
    // Kept as a mask because the seams start and end 40 from the centre, beyond the radius of 36.
    // With a factor of 0.77 a seam runs from x = 439.7 at the top in to 421.2 at mid-height and
    // back out, and the mask cuts it off at the rim.
    const Area ball = page.area(ink::ellipse(centre, 36, 36));
    page.shape(ball);
    // Seams from pole to pole, bulging the more the further from the middle.
    for (const double bulge : {-0.77, 0.0, 0.77})
        page.line(ink::curve({{centre.x + 36 * bulge, centre.y - 40}, {centre.x + 12 * bulge, centre.y},
                              {centre.x + 36 * bulge, centre.y + 40}},
                             false),
                  ball);
    // Comes after the seams so that it covers the upper end of the middle one.
    page.shape(ink::ellipse({centre.x, centre.y - 36}, 7, 4));
}

// A drum with its zigzag cord, half hidden by the picture's edge.
void drawDrum(Page& page)
{
    // The body reaches y = 240 + 60 = 300, past the page's last row, 285, so the page cuts off its
    // lower part.
    const double left = 22, right = 124, top = 240, height = 60;
    const Area body = page.area(ink::polygon({{left, top}, {right, top}, {right, top + height}, {left, top + height}}));
    page.shape(body);
    Vec previous{left, top + 8};
    for (int k = 1; k <= 6; ++k) {
        // Odd steps go to the bottom and even ones back up, 17 pixels apart: (22, 248), (39, 300),
        // (56, 248) and so on, ending up at (124, 248).
        const Vec next{left + k * (right - left) / 6, k % 2 ? top + height : top + 8};
        // Two corners give a plain stroke here, because a line does not join its last point to its
        // first.
        page.line(ink::polygon({previous, next}), body);
        previous = next;
    }
    // Painted over the body's top edge and the cord's two inner upper turns.
    page.shape(ink::ellipse({(left + right) / 2, top}, (right - left) / 2, 12));
    for (const double side : {-1.0, 1.0}) {
        const Vec tip{(left + right) / 2 + side * 26, top - 34};
        // The turn leans the stick so that its upper end meets the tip: on the right it ends near
        // (98.8, 205) with the tip at (99, 206). The ball drawn next hides the join.
        page.shape(ink::ellipse({tip.x + side * 6, tip.y + 16}, 18, 2.5, side * 70));
        page.shape(ink::ellipse(tip, 6, 6));
    }
}

void drawCostume(Page& page)
{
    const Area suit = page.area(ink::curve(
        {{180, 192}, {238, 186}, {296, 192}, {322, 236}, {334, 300}, {142, 300}, {154, 236}}, true));
    page.shape(suit);
    // Masks everything right of the middle seam at x = 238; subtracting it from the suit leaves
    // the left half.
    const Area right = page.area(ink::polygon({{238, 180}, {400, 180}, {400, 300}, {238, 300}}));
    // The left half in diamonds, the right half in spots.
    page.line(ink::polygon({{238, 180}, {238, 300}}), suit);
    for (int k = -2; k <= 3; ++k) {
        // The two families of diagonals run 108 across and 108 down, so they cross at right
        // angles, and the step of 36 sets the size of the diamonds. They overshoot the suit on
        // purpose-made long strokes and rely on the mask to trim them.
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
        // Runs from y = 242 to 251, across the patch's upper edge, which lies between 248 and 245;
        // the second stitch crosses the lower edge in the same way.
        page.line(ink::polygon({{patch.x + 10 * i - 2, patch.y - 20}, {patch.x + 10 * i + 2, patch.y - 11}}));
        page.line(ink::polygon({{patch.x + 10 * i - 2, patch.y + 11}, {patch.x + 10 * i + 2, patch.y + 20}}));
    }
    for (const double y : {214.0, 244.0, 274.0}) {
        // Centred on the seam and drawn after it, so the button hides the stretch of seam beneath.
        // Its two holes are strokes two pixels long.
        page.shape(ink::ellipse({238, y}, 9, 9));
        page.line(ink::polygon({{235, y - 1}, {236, y - 1}}));
        page.line(ink::polygon({{241, y - 1}, {242, y - 1}}));
    }
}

struct Limb {
    Vec along;   // unit vector from shoulder to wrist
    Vec across;  // unit vector square to it
};

// The second vector is the first given a quarter turn, so pointing right yields one pointing down
// the page. The two points must differ, or the length divides by zero.
Limb limbFrom(Vec shoulder, Vec wrist)
{
    const double dx = wrist.x - shoulder.x;
    const double dy = wrist.y - shoulder.y;
    const double length = std::hypot(dx, dy);
    return {{dx / length, dy / length}, {-dy / length, dx / length}};
}

Vec offset(Vec from, const Limb& limb, double along, double across)
{
    return {from.x + limb.along.x * along + limb.across.x * across,
            from.y + limb.along.y * along + limb.across.y * across};
}

double degreesOf(Vec v)
{
    return std::atan2(v.y, v.x) * 180.0 / std::numbers::pi;
}

// A puffed sleeve with a frilled cuff and a mitten: the left arm is raised
// and holds the strings, the right one waves.
void drawArm(Page& page, Vec shoulder, Vec wrist, double thumbSide)
{
    const Limb limb = limbFrom(shoulder, wrist);
    const double length = std::hypot(wrist.x - shoulder.x, wrist.y - shoulder.y);
    const Vec middle = offset(shoulder, limb, length * 0.5, 0);
    // Goes down one side of the arm and back up the other, with half-widths of 20 at the shoulder,
    // 22 in the middle and 13 at the wrist.
    page.shape(ink::curve({offset(shoulder, limb, 0, 20), offset(middle, limb, 0, 22), offset(wrist, limb, 0, 13),
                           offset(wrist, limb, 0, -13), offset(middle, limb, 0, -22), offset(shoulder, limb, 0, -20)},
                          true));
    const double turn = degreesOf(limb.along);
    // The middle frill comes last so that it lies over the outer two.
    for (const double side : {-12.0, 12.0, 0.0})
        page.shape(ink::ellipse(offset(wrist, limb, 2, side), 7, 11, turn));
    // Placed before the palm, which hides its base. The long radius lies across the arm, and the
    // 35 degrees tilt it forwards on whichever side the sign picks.
    page.shape(ink::ellipse(offset(wrist, limb, 17, thumbSide * 13), 6, 11, turn - thumbSide * 35));
    page.shape(ink::ellipse(offset(wrist, limb, 22, 0), 16, 14, turn));
    // The fingers of the mitten.
    for (const double side : {-5.0, 4.0})
        page.line(ink::polygon({offset(wrist, limb, 30, side), offset(wrist, limb, 38, side * 1.2)}));
}

void drawArms(Page& page)
{
    // The sign differs because the across vector does: about (0.68, -0.73) for this arm and (0.67,
    // 0.75) for the other. With 1 and -1 both thumbs point up and towards the head.
    drawArm(page, {192, 212}, {136, 160}, 1);
    drawArm(page, {284, 212}, {342, 160}, -1);
}

void drawRuff(Page& page)
{
    // Listed from the outside in, so the middle puff lies on top. The tilt grows with the distance
    // from the middle, from -20.8 degrees at x = 186 to 20.8 at x = 290.
    for (const double x : {186.0, 290.0, 208.0, 268.0, 238.0}) {
        const double turn = (x - 238) * 0.4;
        page.shape(ink::ellipse({x, 184}, 24, 15, turn));
    }
}

// Curly tufts over the ears, each a cloud of puffs with a curl in it.
void drawHair(Page& page)
{
    const Vec head{238, 124};
    for (const double side : {-1.0, 1.0}) {
        // Starts empty and gathers the puffs before anything is drawn; drawing them one by one
        // would leave rims running through the tuft.
        Area tuft(page.width(), page.height());
        for (const double angle : {-36.0, -12.0, 12.0, 36.0}) {
            const double a = ink::radians(angle);
            const Vec puff{head.x + side * 64 * std::cos(a), head.y + 60 * std::sin(a) - 12};
            tuft = tuft | page.area(ink::ellipse(puff, 19, 17));
        }
        page.shape(tuft);
        for (const double angle : {-30.0, 0.0, 30.0}) {
            const double a = ink::radians(angle);
            const Vec c{head.x + side * 72 * std::cos(a), head.y + 66 * std::sin(a) - 12};
            page.line(ink::curve({{c.x - side * 4, c.y - 5}, {c.x + side * 3, c.y - 3}, {c.x + side * 3, c.y + 3},
                                  {c.x - side * 2, c.y + 3}},
                                 false));
        }
    }
}

void drawFace(Page& page)
{
    page.shape(ink::ellipse({238, 124}, 48, 50));
    for (const double side : {-1.0, 1.0}) {
        const double x = 238 + side * 19;
        // Painted diamonds over and under the eyes.
        page.shape(ink::polygon({{x, 84}, {x + 15, 109}, {x, 134}, {x - 15, 109}}));
        page.shape(ink::ellipse({x, 108}, 9, 12.5));
        page.shape(ink::ellipse({x + side * 1.5, 111}, 5, 6));
        page.shape(ink::ellipse({238 + side * 34, 138}, 8, 8));
    }
    // The smile: lips around an open mouth with a tongue.
    page.shape(ink::curve({{204, 140}, {238, 154}, {272, 140}, {262, 162}, {238, 172}, {214, 162}}, true));
    // Lips, opening and tongue must keep this order, as each blanks what lies beneath it.
    page.shape(ink::curve({{214, 148}, {238, 157}, {262, 148}, {254, 160}, {238, 166}, {222, 160}}, true));
    page.shape(ink::ellipse({238, 163}, 10, 4.5));
    page.shape(ink::ellipse({238, 132}, 13, 12));
    page.line(ink::curve({{231, 126}, {233, 123}, {237, 122}}, false));
}

// A pointed hat in bands, a brim and a fluffy pompom on the tip.
void drawHat(Page& page)
{
    const Vec tip{254, 24};
    // Left open so that the base is the straight line from the last point to the first; a closed
    // curve would round it.
    const Area cone = page.area(ink::curve({{198, 82}, {226, 52}, tip, {264, 52}, {280, 80}}, false));
    page.shape(cone);
    for (int k = 0; k < 3; ++k) {
        const double y = 40 + 13 * k;
        page.line(ink::polygon({{190, y + 18}, {300, y - 6}}), cone);
    }
    // Hides the base line of the cone.
    page.shape(ink::ellipse({239, 81}, 46, 7, -3));
    Area pompom = page.area(ink::ellipse(tip, 10, 10));
    for (int k = 0; k < 8; ++k) {
        const double a = k * std::numbers::pi / 4;
        pompom = pompom | page.area(ink::ellipse({tip.x + 10 * std::cos(a), tip.y - 2 + 9 * std::sin(a)}, 5, 5));
    }
    page.shape(pompom);
}

// A bow tie over the ruff.
void drawBowTie(Page& page)
{
    const Vec knot{238, 194};
    for (const double side : {-1.0, 1.0})
        page.shape(ink::curve({knot, {knot.x + side * 26, knot.y - 14}, {knot.x + side * 30, knot.y},
                               {knot.x + side * 26, knot.y + 14}},
                              true));
    // Covers the point where both wings meet.
    page.shape(ink::ellipse(knot, 8, 9));
}

}  // namespace

Picture drawClown()
{
    // Back to front: each part hides what it covers.
    Page page(kWidth, kHeight);
    drawSky(page);
    drawBall(page);
    drawDrum(page);
    // The strings gather at a point that the raised mitten, centred near (120, 145), later covers.
    drawBalloons(page, {118, 150});
    drawCostume(page);
    drawArms(page);
    drawRuff(page);
    drawBowTie(page);
    drawHair(page);
    drawFace(page);
    drawHat(page);
    // Has to come last, since further drawing could bring back gaps and small regions. With the
    // limit at 40, a white region of 39 pixels is inked and one of 40 stays.
    return page.finish(kSmallestRegion);
}

}  // namespace prismela::pictures
