// The two beach screens side by side: the areas of their pictures, grouped
// by the sliders each follows, and what else tells one from the other.
#include "core/ColourRules.h"
#include "screens/AdditiveBeachScreen.h"
#include "screens/SubtractiveBeachScreen.h"

namespace prismela {

using namespace Qt::Literals::StringLiterals;

namespace {

namespace lights {

// The areas of the beach by the primaries their colour holds; each group is
// lit with the sum of the primaries it follows.
constexpr Point kRedAreas[] = {{145, 210}, {200, 225}, {70, 235}, {20, 270}, {60, 310},
                               {175, 300}, {180, 343}, {260, 270}, {415, 300}};
constexpr Point kYellowAreas[] = {{440, 225}, {300, 310}};
constexpr Point kFuchsiaAreas[] = {{310, 235}, {420, 343}};
constexpr Point kWhiteAreas[] = {{385, 210}};
constexpr Point kAquaAreas[] = {{290, 290}, {260, 200}};
constexpr Point kLimeAreas[] = {{45, 70}, {175, 135}, {50, 105}, {280, 250}, {412, 316}};
constexpr Point kBlueAreas[] = {{260, 30}, {315, 350}};

constexpr FillGroup kGroups[] = {
    {kFollowsRed, clBlack, kRedAreas},
    {kFollowsGreen | kFollowsRed, clBlack, kYellowAreas},
    {kFollowsRed | kFollowsBlue, clBlack, kFuchsiaAreas},
    {kFollowsAll, clBlack, kWhiteAreas},
    {kFollowsGreen | kFollowsBlue, clBlack, kAquaAreas},
    {kFollowsGreen, clBlack, kLimeAreas},
    {kFollowsBlue, clBlack, kBlueAreas},
};

}  // namespace lights

namespace inks {

// The inked areas of the beach by the inks laid on them; each group shows
// white less the inks it follows.
constexpr Point kCyanAreas[] = {{20, 210}, {175, 315}, {260, 210}, {286, 286}};
constexpr Point kBlueAreas[] = {{290, 340}};
constexpr Point kMagentaAreas[] = {{70, 50}, {20, 90}, {67, 95}, {25, 150}, {175, 110}, {305, 230}, {430, 340}, {195, 160}};
constexpr Point kRedAreas[] = {{259, 265}, {413, 289}};
// The green group used to fill a third point, (413, 3152), far below the
// panel, where a fill does nothing: it is left out.
constexpr Point kGreenAreas[] = {{415, 315}, {286, 252}};
constexpr Point kNearBlackAreas[] = {{310, 282}};
constexpr Point kYellowAreas[] = {{260, 90}, {285, 70}, {310, 100}, {310, 125}, {437, 42},
                                  {413, 111}, {413, 134}, {305, 305}, {438, 223}};

// The near-black pole starts from one more than white, so that full ink
// leaves it (2, 1, 1) and it never reaches black.
constexpr TColor kPoleWhite = 0x1000000;

constexpr FillGroup kGroups[] = {
    {kFollowsRed, clWhite, kCyanAreas},
    {kFollowsRed | kFollowsGreen, clWhite, kBlueAreas},
    {kFollowsGreen, clWhite, kMagentaAreas},
    {kFollowsBlue | kFollowsGreen, clWhite, kRedAreas},
    {kFollowsBlue | kFollowsRed, clWhite, kGreenAreas},
    {kFollowsAll, kPoleWhite, kNearBlackAreas},
    {kFollowsBlue, clWhite, kYellowAreas},
};

}  // namespace inks

const BeachRecipe kPlageAdd{ecPlageAdd, AdditiveBeachScreen::kPages, Mixing::Add, lights::kGroups,
    {u"MPPlageAdd"_s, QRect(40, 72, 185, 121), u"PLAGEADD"_s,
     u"La plage en lumières rouge, verte et bleue, chacune seule et toutes additionnées"_s},
    // The hidden marker of this picture, UnSB, stays on the disc page.
    {{u"E2"_s, 1, 255, 255, kLights, u"CBRVBE2"_s}, lightNames(), u"MemoE2"_s, QString()},
    // The panes inside the frame, the top ones two rows taller.
    {clBlack,
     {{{QRect(2, 3, 236, 180), PhotoLayer::Green},
       {QRect(241, 3, 236, 180), PhotoLayer::Blue},
       {QRect(2, 186, 236, 178), PhotoLayer::Red},
       {QRect(241, 186, 236, 178), PhotoLayer::Lights}}}}};

// Resource names are matched without regard to case: "PLAGESou" finds "PLAGESOU".
const BeachRecipe kPlageSous{ecPlageSous, SubtractiveBeachScreen::kPages, Mixing::Subtract, inks::kGroups,
    {u"MPPlageSous"_s, QRect(0, 0, 480, 385), u"PLAGESou"_s,
     u"La plage en encres cyan, magenta et jaune, chacune seule et toutes superposées"_s},
    {{u"E5"_s, 1, 254, 254, kInks, u"CBRVBE5"_s}, inkNames(), u"MemoE5"_s, u"UnSBE5"_s},
    {clWhite,
     {{{QRect(2, 3, 236, 178), PhotoLayer::Magenta},
       {QRect(241, 3, 236, 178), PhotoLayer::Yellow},
       {QRect(2, 184, 236, 178), PhotoLayer::Cyan},
       {QRect(241, 184, 236, 178), PhotoLayer::Overprint}}}}};

}  // namespace

AdditiveBeachScreen::AdditiveBeachScreen(QWidget* drawingPage, QWidget* sidePage, ScreenContext context,
                                         const QString& explanation)
    : BeachScreen(drawingPage, sidePage, kPlageAdd, std::move(context), explanation)
{
    attachHandlers([this] { MPPLageAddPaint(); }, [this](QScrollBar* sender) { SBRE2Change(sender); });
}

SubtractiveBeachScreen::SubtractiveBeachScreen(QWidget* drawingPage, QWidget* sidePage, ScreenContext context,
                                               const QString& explanation)
    : BeachScreen(drawingPage, sidePage, kPlageSous, std::move(context), explanation)
{
    attachHandlers([this] { MPPlageSousPaint(); }, [this](QScrollBar* sender) { SBRE5Change(sender); });
}

}  // namespace prismela
