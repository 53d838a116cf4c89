#include "TPlageSousScreen.h"

#include "BeachScreens.h"
#include "Resources.h"
#include "SidePage.h"

namespace prismela {

namespace {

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

}  // namespace

TPlageSousScreen::TPlageSousScreen(QWidget* drawingPage, QWidget* sidePage)
    : MPPlageSous(new TMyPanel(drawingPage)),
      Sliders(sidePage, SliderSet{QStringLiteral("E5"), 1, 254, 254, kInks, QStringLiteral("CBRVBE5")})
{
    MPPlageSous->setObjectName(QStringLiteral("MPPlageSous"));
    MPPlageSous->setGeometry(0, 0, 480, 385);
    MPPlageSous->SetCaption(QStringLiteral("MPPlageSous"));
    MPPlageSous->OnPaint = [this] { MPPlageSousPaint(); };
    MPPlageSous->setAccessibleName(
        QStringLiteral("La plage en encres cyan, magenta et jaune, chacune seule et toutes superposées"));
    MemoE5 = explanationMemo(sidePage, QStringLiteral("MemoE5"));
    UnSBE5 = new QScrollBar(Qt::Horizontal, sidePage);
    UnSBE5->setObjectName(QStringLiteral("UnSBE5"));
    UnSBE5->setGeometry(112, 192, 9, 9);
    UnSBE5->hide();
    Sliders.setNames(inkNames());
    Sliders.onChange = [this](QScrollBar* sender) { SBRE5Change(sender); };
    Sliders.chainTabOrder(nullptr, {Sliders.coupling(), MemoE5, UnSBE5});
}

void TPlageSousScreen::MPPlageSousPaint()
{
    Resources::drawBitmap(MPPlageSous->canvas(), 0, 0, QStringLiteral("PLAGESou"));
    MiseAJourPlageSous(UnSBE5);
}

void TPlageSousScreen::MiseAJourPlageSous(const QScrollBar* trigger)
{
    refillGroups(MPPlageSous->canvas(), kGroups, slidersOf(Sliders, trigger, UnSBE5),
                 [this](const FillGroup& group) { return group.base - amountsOf(Sliders, group.sliders); });
    MPPlageSous->flush();
}

void TPlageSousScreen::SBRE5Change(QScrollBar* sender)
{
    Sliders.couple(sender);
    Sliders.writeLabel(sender);
    MiseAJourPlageSous(sender);
}

}  // namespace prismela
