/*
 * Shows three coloured discs that the user drags by mouse, finger or keyboard and doses with three
 * sliders. The discs are drawn in XOR, so drawing one again at the same centre and in the same
 * colour erases it; m_etat therefore remembers the centre and slider position last drawn, and a
 * move or a slider change erases with those before drawing anew. Finger events reuse the mouse
 * handlers by swapping their own grab into m_etat. DiscSynthesis lays a look (background, shape
 * colours, text) over one shared TDiscScreen.
 */
#include "TDiscScreen.h"

#include "ColourRules.h"
#include "PixelTag.h"
#include "DiscKeys.h"
#include "SidePage.h"
#include "TouchFingers.h"

#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace prismela {

namespace {

// Disc numbers put blue before green, while slider channels run red, green, blue. kDiscOfChannel
// and disc() translate between the two, so an index of one kind must not be passed for the other.
constexpr int kRouge = 1;
constexpr int kBleu = 2;
constexpr int kVert = 3;
// The disc of each slider channel: red, green, blue.
constexpr int kDiscOfChannel[3] = {kRouge, kVert, kBleu};
// The four-headed arrow shown over a disc.
constexpr int kCursorDeplacer = 6;

}  // namespace

// Sliders is built on Panel1, so Panel1 must stay declared before it in the class. The handlers
// and callbacks given to the panel capture this: the screen must stay at its address as long as
// the panel can send events.
TDiscScreen::TDiscScreen(QWidget* drawingPage, QWidget* sidePage, ScreenContext context)
    : MPAddSous(new TMyPanel(drawingPage)), Panel1(new QWidget(sidePage)),
      Sliders(Panel1, SliderSet{QString(), 1, 255, 255, kLights, QStringLiteral("CBRVBCouples")}),
      m_context(std::move(context))
{
    MPAddSous->setObjectName(QStringLiteral("MPAddSous"));
    MPAddSous->setGeometry(24, 24, 217, 209);
    MPAddSous->SetColor(clBlack);
    MPAddSous->OnPaint = [this] { MPAddSousPaint(); };
    MPAddSous->setAccessibleName(QStringLiteral("Trois disques de couleur qui se mélangent, à déplacer à la souris ou au clavier"));
    QObject::connect(MPAddSous, &TMyPanel::mouseDown, MPAddSous, [this](const TMouse& m) { MPAddSousMouseDown(m); });
    QObject::connect(MPAddSous, &TMyPanel::mouseMove, MPAddSous, [this](const TMouse& m) { MPAddSousMouseMove(m); });
    QObject::connect(MPAddSous, &TMyPanel::mouseUp, MPAddSous, [this](const TMouse& m) { MPAddSousMouseUp(m); });
    // Two pupils at the board, a disc each.
    auto* fingers = new TouchFingers(MPAddSous, 2);
    QObject::connect(fingers, &TouchFingers::fingerDown, MPAddSous,
                     [this](int finger, const TMouse& m) { MPAddSousFingerDown(finger, m); });
    QObject::connect(fingers, &TouchFingers::fingerMove, MPAddSous,
                     [this](int finger, const TMouse& m) { MPAddSousFingerMove(finger, m); });
    QObject::connect(fingers, &TouchFingers::fingerUp, MPAddSous,
                     [this](int finger, const TMouse& m) { MPAddSousFingerUp(finger, m); });
    new DiscKeys(*this);

    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* fill = new QVBoxLayout(sidePage);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(Panel1);

    Memo1 = explanationMemo(Panel1, QStringLiteral("Memo1"));
    UnSB = new QScrollBar(Qt::Horizontal, Panel1);
    UnSB->setObjectName(QStringLiteral("UnSB"));
    UnSB->setGeometry(112, 192, 9, 9);
    UnSB->setFocusPolicy(Qt::StrongFocus);  // last in the tab order, though never shown
    UnSB->hide();
    Sliders.onChange = [this](QScrollBar* sender) { SBRChange(sender); };

    Sliders.chainTabOrder(nullptr, {Memo1, Sliders.coupling(), UnSB});
    // Passed as a callback rather than a ready list, because the overlaps change as the discs are
    // dragged and dosed.
    giveAccessibleParts(MPAddSous, [this] { return namedMixes(); });
    // The second callback answers true just on the subtractive screen, and false when the context
    // has no ecranCourant to ask.
    new PixelTag(
        MPAddSous, [this] { return MPAddSous->surfaceImage(); },
        [this] { return m_context.ecranCourant && m_context.ecranCourant() == ecSoustractif; });
}

void TDiscScreen::startAgain()
{
    // The sliders go first: MiseEnPlaceDisques copies their positions into m_etat as the ones the
    // discs are drawn with.
    Sliders.startAgain();
    MiseEnPlaceDisques();
    // Repainted even where entering the screen leaves the background as it is.
    MPAddSous->Invalidate();
}

// Describes the discs as last drawn: for each combination it intersects their bounding squares and
// XORs their colours over the background. With red and green at 255 the mix is yellow on black,
// but blue on white, since white loses its red and green. The areas are rectangles, so they reach
// beyond the round overlap itself.
std::vector<AccessiblePart> TDiscScreen::namedMixes() const
{
    // The three discs, then each pair, by their channels.
    static constexpr std::array<std::array<bool, 3>, 4> kOverlaps = {{
        {true, true, true},
        {true, true, false},
        {true, false, true},
        {false, true, true},
    }};
    // On white the discs read as inks, and are named so.
    const TColor background = MPAddSous->Color();
    const std::array<QString, 3>& names = background == clWhite ? inkNames() : lightNames();
    const std::array<Point, 3> centres = {m_etat.CentreRouge, m_etat.CentreVert, m_etat.CentreBleu};
    const std::array<int, 3> drawn = {m_etat.AnciennePosR, m_etat.AnciennePosV, m_etat.AnciennePosB};
    const int r = m_etat.Rayon;
    std::vector<AccessiblePart> mixes;
    for (const std::array<bool, 3>& overlap : kOverlaps) {
        // Discs drawn in XOR: each channel's light crosses the background's.
        TColor mix = background;
        // Starts far larger than the panel, so that the first intersection yields the first disc's
        // own square. Squares that do not meet leave it empty, and that mix is then left out.
        QRect where(QPoint(-1000000, -1000000), QPoint(1000000, 1000000));
        QStringList discs;
        for (int ch = 0; ch < 3; ++ch) {
            if (!overlap[std::size_t(ch)])
                continue;
            mix ^= inChannel(ch, drawn[std::size_t(ch)]);
            const Point c = centres[std::size_t(ch)];
            where &= QRect(c.x - r, c.y - r, 2 * r, 2 * r);
            // The first name keeps its capital and the later ones lose theirs, as they are joined
            // with "et" into one phrase.
            discs << (discs.isEmpty() ? names[std::size_t(ch)] : names[std::size_t(ch)].toLower());
        }
        const QString which =
            discs.size() == 3 ? QStringLiteral("Les trois disques") : discs.join(QStringLiteral(" et "));
        if (!where.isEmpty())
            mixes.push_back({which + QStringLiteral(" : ") + colourName(mix), where});
    }
    return mixes;
}

void TDiscScreen::setBackground(TColor colour)
{
    // Through black, so that the panel repaints even when it has the colour already.
    MPAddSous->SetColor(clBlack);
    MPAddSous->SetColor(colour);
}

void TDiscScreen::showText(const QString& text)
{
    showExplanation(Memo1, text);
}

// Disc holds references into m_etat, so assigning to d.centre or d.drawnPosition changes the
// stored state even through a const Disc. A number other than blue's or green's, the initial 0
// included, gives the red disc.
TDiscScreen::Disc TDiscScreen::disc(int numDisque)
{
    switch (numDisque) {
    case kBleu:
        return {m_etat.CentreBleu, m_etat.AnciennePosB, kChannelBlue};
    case kVert:
        return {m_etat.CentreVert, m_etat.AnciennePosV, kChannelGreen};
    default:
        return {m_etat.CentreRouge, m_etat.AnciennePosR, kChannelRed};
    }
}

TDiscScreen::Disc TDiscScreen::discOfChannel(int channel)
{
    return disc(kDiscOfChannel[channel]);
}

// Red goes to the top left and blue to the bottom right, their edges 5 pixels inside the panel,
// with green one radius to the left of blue. On a panel of 400 by 300 the centres are red (110,
// 110), blue (290, 190) and green (185, 190). Nothing is drawn here: the caller has to repaint.
void TDiscScreen::MiseEnPlaceDisques()
{
    const int w = MPAddSous->width();
    const int h = MPAddSous->height();
    m_etat.Rayon = 105;
    m_etat.CentreRouge = {m_etat.Rayon + 5, m_etat.Rayon + 5};
    m_etat.CentreBleu = {w - m_etat.Rayon - 5, h - m_etat.Rayon - 5};
    m_etat.CentreVert = {w - 2 * m_etat.Rayon - 5, h - m_etat.Rayon - 5};
    m_etat.AnciennePosR = Sliders.position(kChannelRed);
    m_etat.AnciennePosV = Sliders.position(kChannelGreen);
    m_etat.AnciennePosB = Sliders.position(kChannelBlue);
}

void TDiscScreen::useXorPen()
{
    Canvas& canvas = MPAddSous->canvas();
    canvas.pen.mode = PenMode::Xor;
    canvas.pen.width = 1;
}

void TDiscScreen::drawDiscAtCentreCourant()
{
    const Point c = m_etat.CentreCourant;
    const int r = m_etat.Rayon;
    MPAddSous->canvas().Ellipse(c.x - r, c.y - r, c.x + r, c.y + r);
}

// Needs a surface already cleared to the background, since XOR over discs still present would
// erase them. The order of the three does not affect the picture, because XOR gives the same
// result in any order.
void TDiscScreen::MPAddSousPaint()
{
    useXorPen();
    for (const int n : {kRouge, kBleu, kVert}) {
        const Disc d = disc(n);
        // The panel starts from its plain colour: the disc is now drawn with
        // its slider's position, whatever it was drawn with before.
        d.drawnPosition = Sliders.position(d.channel);
        m_etat.CentreCourant = d.centre;
        MPAddSous->canvas().brush.setColor(inChannel(d.channel, d.drawnPosition));
        drawDiscAtCentreCourant();
    }
}

// Tests the square around the disc, not the circle: with radius 105, a press 100 right of and 100
// below the centre hits, though it lies 141 pixels away.
bool TDiscScreen::squareHit(Point centre, const TMouse& m) const
{
    return std::abs(m.x - centre.x) < m_etat.Rayon && std::abs(m.y - centre.y) < m_etat.Rayon;
}

void TDiscScreen::MPAddSousMouseDown(const TMouse& m)
{
    useXorPen();
    // Where the squares overlap, red wins over blue and blue over green.
    for (const int n : {kRouge, kBleu, kVert}) {
        const Disc d = disc(n);
        if (squareHit(d.centre, m)) {
            m_etat.CentreCourant = d.centre;
            m_etat.DisqueSaisi = true;
            m_etat.NumDisque = n;
            break;
        }
    }
    // Keeps the grabbed point under the pointer. A press at (120, 100) on a disc centred at (110,
    // 110) stores (10, -10); a move to (150, 130) then puts the centre at (140, 140). When nothing
    // is held, the move handler does not read this value.
    m_etat.Decalage = {m.x - m_etat.CentreCourant.x, m.y - m_etat.CentreCourant.y};
}

bool TDiscScreen::overAnyDisc(const TMouse& m) const
{
    // In 64 bits: a disc dragged far off the panel must not overflow the sum.
    const auto inside = [&](Point c) {
        const std::int64_t dx = m.x - c.x;
        const std::int64_t dy = m.y - c.y;
        return std::sqrt(double(dx * dx + dy * dy)) < m_etat.Rayon;
    };
    return inside(m_etat.CentreRouge) || inside(m_etat.CentreVert) || inside(m_etat.CentreBleu);
}

void TDiscScreen::showCursor(int number)
{
    // Setting a widget's cursor allocates, so only a change reaches it.
    if (number == m_cursorNumber)
        return;
    m_cursorNumber = number;
    MPAddSous->setCursor(m_context.services.cursors.cursor(number));
}

void TDiscScreen::MPAddSousMouseMove(const TMouse& m)
{
    // The cursor follows the pointer with or without a drag, and is judged on the centres as they
    // were before this step.
    showCursor(overAnyDisc(m) ? kCursorDeplacer : 0);
    if (!m_etat.DisqueSaisi)
        return;
    moveDiscTo(m_etat.NumDisque, {m.x - m_etat.Decalage.x, m.y - m_etat.Decalage.y});
}

void TDiscScreen::moveDiscTo(int numDisque, Point centre)
{
    // Erase from the disc's own centre and colour: a repaint or a slider
    // change since the last step may have left other values in
    // CentreCourant and the brush.
    const Disc d = disc(numDisque);
    useXorPen();
    MPAddSous->canvas().brush.setColor(inChannel(d.channel, d.drawnPosition));
    m_etat.CentreCourant = d.centre;
    drawDiscAtCentreCourant();
    // The disc is off the canvas now. The brush stays as it was, so the second drawing differs
    // from the erased one in its centre alone.
    m_etat.CentreCourant = centre;
    drawDiscAtCentreCourant();
    // Written through the reference into m_etat, once the erase no longer needs the old centre;
    // the next step erases from here.
    d.centre = m_etat.CentreCourant;
    MPAddSous->flush();
}

// Goes straight to moveDiscTo and leaves the mouse's grab alone. The new centre is not limited to
// the panel.
void TDiscScreen::moveDiscBy(int channel, Point step)
{
    const Point from = discOfChannel(channel).centre;
    moveDiscTo(kDiscOfChannel[channel], {from.x + step.x, from.y + step.y});
}

Point TDiscScreen::centreOfChannel(int channel)
{
    return discOfChannel(channel).centre;
}

int TDiscScreen::ecranCourant() const
{
    return m_context.ecranCourant ? m_context.ecranCourant() : 0;
}

void TDiscScreen::MPAddSousMouseUp(const TMouse&)
{
    m_etat.DisqueSaisi = false;
}

// The pointer leads into m_fingerGrabs, so it must not be kept once a grab is added or erased.
// Null means that no press is recorded for this finger.
TDiscScreen::FingerGrab* TDiscScreen::grabOf(int finger)
{
    const auto grab = std::find_if(m_fingerGrabs.begin(), m_fingerGrabs.end(),
                                   [finger](const FingerGrab& g) { return g.finger == finger; });
    return grab == m_fingerGrabs.end() ? nullptr : &*grab;
}

// The mouse's own grab waits in the finger's slot while the handler runs; the second swap puts it
// back and leaves in grab whatever the handler changed. CentreCourant is not swapped, as
// moveDiscTo sets it anew before drawing.
void TDiscScreen::asFinger(FingerGrab& grab, const std::function<void()>& handler)
{
    const auto swapGrab = [&] {
        std::swap(m_etat.DisqueSaisi, grab.DisqueSaisi);
        std::swap(m_etat.NumDisque, grab.NumDisque);
        std::swap(m_etat.Decalage, grab.Decalage);
    };
    swapGrab();
    handler();
    swapGrab();
}

void TDiscScreen::MPAddSousFingerDown(int finger, const TMouse& m)
{
    FingerGrab grab;
    grab.finger = finger;
    // The grab goes in empty, so DisqueSaisi afterwards tells whether this press hit a disc.
    asFinger(grab, [&] { MPAddSousMouseDown(m); });
    // A disc that the other finger holds stays with it.
    const bool heldAlready = std::any_of(m_fingerGrabs.begin(), m_fingerGrabs.end(), [&](const FingerGrab& other) {
        return other.DisqueSaisi && other.NumDisque == grab.NumDisque;
    });
    grab.DisqueSaisi = grab.DisqueSaisi && !heldAlready;
    // Recorded even when it holds no disc, so that the finger's moves still reach showCursor. It
    // joins the list after the test above, which would otherwise find the grab itself.
    m_fingerGrabs.push_back(grab);
}

void TDiscScreen::MPAddSousFingerMove(int finger, const TMouse& m)
{
    if (FingerGrab* grab = grabOf(finger))
        asFinger(*grab, [&] { MPAddSousMouseMove(m); });
}

void TDiscScreen::MPAddSousFingerUp(int finger, const TMouse& m)
{
    if (FingerGrab* grab = grabOf(finger))
        asFinger(*grab, [&] { MPAddSousMouseUp(m); });
    std::erase_if(m_fingerGrabs, [finger](const FingerGrab& g) { return g.finger == finger; });
}

bool TDiscScreen::showsDiscs() const
{
    const int ecran = ecranCourant();
    return ecran == ecAdditif || ecran == ecSoustractif;
}

void TDiscScreen::SBRChange(QScrollBar* sender)
{
    const int channel = Sliders.couple(sender);
    if (channel < 0)
        return;
    const int position = sender->value();
    // The percentage is kept up to date on other screens too. The discs are not redrawn there, and
    // the position they were drawn with may lag until MPAddSousPaint reads the sliders again.
    Sliders.showPercent(channel, percentOf(position));
    if (!showsDiscs())
        return;
    // Erase the disc in the colour it was drawn with, then draw it in the new one.
    const Disc d = discOfChannel(channel);
    useXorPen();
    Brush& brush = MPAddSous->canvas().brush;
    m_etat.CentreCourant = d.centre;
    brush.setColor(inChannel(channel, d.drawnPosition));
    drawDiscAtCentreCourant();
    // Replaced only after the erase has used the old value. Going from 200 to 180, the disc is
    // XORed with 200 and then with 180; storing 180 first would draw it twice in the new colour
    // and leave the old one standing.
    d.drawnPosition = position;
    brush.setColor(inChannel(channel, position));
    drawDiscAtCentreCourant();
    MPAddSous->flush();
}

void DiscSynthesis::reset()
{
    m_discs.startAgain();
    enter();
}

// Both looks share one set of discs, so background, shape colours and text are set again on entry.
// The centres and slider positions stay as the other screen left them; reset is what puts them
// back.
void DiscSynthesis::enter()
{
    m_discs.setBackground(m_look.background);
    showShapeColours();
    showText();
}

}  // namespace prismela
