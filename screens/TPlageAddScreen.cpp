/*
 * Paints the beach from a bitmap, then refills its areas with colours worked out from the sliders.
 * A full paint and a slider move both end in MiseAJourPlageAdd; they differ in the trigger they
 * pass, m_unSB or the slider that moved, and only the full paint draws the bitmap again. A slider
 * move therefore refills over what the canvas already holds.
 */
#include "TPlageAddScreen.h"

#include "BeachScreens.h"
#include "Resources.h"
#include "SidePage.h"

namespace prismela {

namespace {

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

// Every base is black, so a group shows nothing but the amounts of the sliders in its mask: the
// yellow areas add red and green and leave blue out.
constexpr FillGroup kGroups[] = {
    {kFollowsRed, clBlack, kRedAreas},
    {kFollowsGreen | kFollowsRed, clBlack, kYellowAreas},
    {kFollowsRed | kFollowsBlue, clBlack, kFuchsiaAreas},
    {kFollowsAll, clBlack, kWhiteAreas},
    {kFollowsGreen | kFollowsBlue, clBlack, kAquaAreas},
    {kFollowsGreen, clBlack, kLimeAreas},
    {kFollowsBlue, clBlack, kBlueAreas},
};

}  // namespace

TPlageAddScreen::TPlageAddScreen(QWidget* drawingPage, QWidget* sidePage, const QScrollBar* allGroups)
    : MPPlageAdd(new TMyPanel(drawingPage)),
      Sliders(sidePage, SliderSet{QStringLiteral("E2"), 1, 255, 255, kLights, QStringLiteral("CBRVBE2")}),
      m_unSB(allGroups)
{
    MPPlageAdd->setObjectName(QStringLiteral("MPPlageAdd"));
    MPPlageAdd->setGeometry(40, 72, 185, 121);
    MPPlageAdd->SetCaption(QStringLiteral("MPPlageAdd"));
    MPPlageAdd->OnPaint = [this] { MPPLageAddPaint(); };
    MPPlageAdd->setAccessibleName(
        QStringLiteral("La plage en lumières rouge, verte et bleue, chacune seule et toutes additionnées"));
    MemoE2 = explanationMemo(sidePage, QStringLiteral("MemoE2"));
    Sliders.onChange = [this](QScrollBar* sender) { SBRE2Change(sender); };
    Sliders.chainTabOrder(nullptr, {Sliders.coupling(), MemoE2});
}

void TPlageAddScreen::MPPLageAddPaint()
{
    // The bitmap goes first: drawn after the refill, it would cover the colours just laid.
    Resources::drawBitmap(MPPlageAdd->canvas(), 0, 0, QStringLiteral("PLAGEADD"));
    MiseAJourPlageAdd(m_unSB);
}

void TPlageAddScreen::MiseAJourPlageAdd(const QScrollBar* trigger)
{
    refillGroups(MPPlageAdd->canvas(), kGroups, slidersOf(Sliders, trigger, m_unSB),
                 [this](const FillGroup& group) { return group.base + amountsOf(Sliders, group.sliders); });
    MPPlageAdd->flush();
}

void TPlageAddScreen::SBRE2Change(QScrollBar* sender)
{
    // Coupling comes before the refill because the colours are computed from the sliders' amounts
    // as they stand at that moment.
    Sliders.couple(sender);
    Sliders.writeLabel(sender);
    MiseAJourPlageAdd(sender);
}

}  // namespace prismela
