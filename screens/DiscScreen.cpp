/*
 * Keeps three XOR discs on a panel in step with the mouse, the fingers, the keys and the sliders.
 * Handlers reach a disc through Disc, a set of references into m_state, and change it by drawing
 * it once to erase it and once more in its new state. This works only while the stored centre and
 * drawn position match what is on the panel. A full paint starts from the plain colour and takes
 * the positions from the sliders again. The constructor does not place the discs: placeDiscs, or
 * startAgain which calls it, has to do so.
 */
#include "screens/DiscScreen.h"

#include "components/PixelTag.h"
#include "components/TouchFingers.h"
#include "core/ColourRules.h"
#include "screens/DiscKeys.h"
#include "screens/SidePage.h"

#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace prismela {

namespace {

// Disc numbers are not slider channels: red is disc 1 but channel 0, green is disc 3 but channel
// 1, and only blue has 2 in both. Go through kDiscOfChannel to get from a channel to a disc.
constexpr int kRed = 1;
constexpr int kBlue = 2;
constexpr int kGreen = 3;
// The disc of each slider channel: red, green, blue.
constexpr int kDiscOfChannel[3] = {kRed, kGreen, kBlue};
// The four-headed arrow shown over a disc.
constexpr int kMoveCursor = 6;

}  // namespace

// Sliders is built on Panel1, so Panel1 must stay declared before it in the class: members are
// initialised in the order of their declaration, not of this list.
DiscScreen::DiscScreen(QWidget* drawingPage, QWidget* sidePage, ScreenContext context)
    : MPAddSous(new TMyPanel(drawingPage)), Panel1(new QWidget(sidePage)),
      Sliders(Panel1, SliderSet{QString(), 1, 255, 255, kLights, QStringLiteral("CBRVBCouples")}),
      m_context(std::move(context))
{
    MPAddSous->setObjectName(QStringLiteral("MPAddSous"));
    MPAddSous->setGeometry(24, 24, 217, 209);
    MPAddSous->SetColor(clBlack);
    MPAddSous->OnPaint = [this] { MPAddSousPaint(); };
    MPAddSous->setAccessibleName(QStringLiteral("Trois disques de couleur qui se mélangent, à déplacer à la souris ou au clavier"));
    QObject::connect(MPAddSous, &TMyPanel::mouseDown, MPAddSous, [this](const MouseEvent& m) { MPAddSousMouseDown(m); });
    QObject::connect(MPAddSous, &TMyPanel::mouseMove, MPAddSous, [this](const MouseEvent& m) { MPAddSousMouseMove(m); });
    QObject::connect(MPAddSous, &TMyPanel::mouseUp, MPAddSous, [this](const MouseEvent& m) { MPAddSousMouseUp(m); });
    // Two pupils at the board, a disc each.
    auto* fingers = new TouchFingers(MPAddSous, 2);
    QObject::connect(fingers, &TouchFingers::fingerDown, MPAddSous,
                     [this](int finger, const MouseEvent& m) { MPAddSousFingerDown(finger, m); });
    QObject::connect(fingers, &TouchFingers::fingerMove, MPAddSous,
                     [this](int finger, const MouseEvent& m) { MPAddSousFingerMove(finger, m); });
    QObject::connect(fingers, &TouchFingers::fingerUp, MPAddSous,
                     [this](int finger, const MouseEvent& m) { MPAddSousFingerUp(finger, m); });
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
    giveAccessibleParts(MPAddSous, [this] { return namedMixes(); });
    new PixelTag(
        MPAddSous, [this] { return MPAddSous->surfaceImage(); },
        [this] { return m_context.currentScreenCode && m_context.currentScreenCode() == ecSoustractif; });
}

void DiscScreen::startAgain()
{
    // The sliders go first, because placeDiscs copies their positions as the ones the discs are
    // drawn with.
    Sliders.startAgain();
    placeDiscs();
    // Repainted even where entering the screen leaves the background as it is.
    MPAddSous->Invalidate();
}

std::vector<AccessiblePart> DiscScreen::namedMixes() const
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
    const std::array<Point, 3> centres = {m_state.CentreRouge, m_state.CentreVert, m_state.CentreBleu};
    const std::array<int, 3> drawn = {m_state.AnciennePosR, m_state.AnciennePosV, m_state.AnciennePosB};
    const int r = m_state.Rayon;
    std::vector<AccessiblePart> mixes;
    for (const std::array<bool, 3>& overlap : kOverlaps) {
        // Discs drawn in XOR: each channel's light crosses the background's.
        TColor mix = background;
        // A rectangle wide enough to leave the first intersection unchanged. Each disc then
        // narrows it by its bounding square: with radius 105 and centres at x = 110 and 160,
        // columns 5 to 214 and 55 to 264 leave 55 to 214.
        QRect where(QPoint(-1000000, -1000000), QPoint(1000000, 1000000));
        QStringList discs;
        for (int ch = 0; ch < 3; ++ch) {
            if (!overlap[std::size_t(ch)])
                continue;
            // Uses the position the disc was drawn with, so the name matches the picture. Full red
            // and green give yellow over black; over white they take both away and leave blue.
            mix ^= inChannel(ch, drawn[std::size_t(ch)]);
            const Point c = centres[std::size_t(ch)];
            where &= QRect(c.x - r, c.y - r, 2 * r, 2 * r);
            // Only the first name keeps its capital, since the names are joined into one phrase.
            discs << (discs.isEmpty() ? names[std::size_t(ch)] : names[std::size_t(ch)].toLower());
        }
        const QString which =
            discs.size() == 3 ? QStringLiteral("Les trois disques") : discs.join(QStringLiteral(" et "));
        // Squares that do not meet leave an empty rectangle, and that mix is left out of the list.
        if (!where.isEmpty())
            mixes.push_back({which + QStringLiteral(" : ") + colourName(mix), where});
    }
    return mixes;
}

void DiscScreen::setBackground(TColor colour)
{
    // Through black, so that the panel repaints even when it has the colour already.
    MPAddSous->SetColor(clBlack);
    MPAddSous->SetColor(colour);
}

void DiscScreen::showText(const QString& text)
{
    showExplanation(Memo1, text);
}

// The result refers to the fields of m_state: writing to its centre or drawnPosition changes the
// disc itself, even through a const Disc, as const does not reach through reference members. A
// number other than blue's or green's gives the red disc.
DiscScreen::Disc DiscScreen::disc(int discNumber)
{
    switch (discNumber) {
    case kBlue:
        return {m_state.CentreBleu, m_state.AnciennePosB, kChannelBlue};
    case kGreen:
        return {m_state.CentreVert, m_state.AnciennePosV, kChannelGreen};
    default:
        return {m_state.CentreRouge, m_state.AnciennePosR, kChannelRed};
    }
}

DiscScreen::Disc DiscScreen::discOfChannel(int channel)
{
    return disc(kDiscOfChannel[channel]);
}

// Changes the state only. The panel must be repainted afterwards, as startAgain does, or the next
// erasing would draw a disc where none stood.
void DiscScreen::placeDiscs()
{
    const int w = MPAddSous->width();
    const int h = MPAddSous->height();
    m_state.Rayon = 105;
    m_state.CentreRouge = {m_state.Rayon + 5, m_state.Rayon + 5};
    m_state.CentreBleu = {w - m_state.Rayon - 5, h - m_state.Rayon - 5};
    // One radius to the left of the blue disc and level with it, so these two overlap at any panel
    // size: on 600 by 500, blue is centred at (490, 390) and green at (385, 390).
    m_state.CentreVert = {w - 2 * m_state.Rayon - 5, h - m_state.Rayon - 5};
    m_state.AnciennePosR = Sliders.position(kChannelRed);
    m_state.AnciennePosV = Sliders.position(kChannelGreen);
    m_state.AnciennePosB = Sliders.position(kChannelBlue);
}

// In XOR the same drawing twice cancels out, whatever lies beneath: red 200 over black shows 200,
// and drawn again gives 0. Each routine that draws a disc calls this first.
void DiscScreen::useXorPen()
{
    Canvas& canvas = MPAddSous->canvas();
    canvas.pen.mode = PenMode::Xor;
    canvas.pen.width = 1;
}

void DiscScreen::drawDiscAtCurrentCentre()
{
    const Point c = m_state.CentreCourant;
    const int r = m_state.Rayon;
    MPAddSous->canvas().Ellipse(c.x - r, c.y - r, c.x + r, c.y + r);
}

void DiscScreen::MPAddSousPaint()
{
    useXorPen();
    for (const int n : {kRed, kBlue, kGreen}) {
        const Disc d = disc(n);
        // The panel starts from its plain colour: the disc is now drawn with
        // its slider's position, whatever it was drawn with before.
        d.drawnPosition = Sliders.position(d.channel);
        m_state.CentreCourant = d.centre;
        MPAddSous->canvas().brush.setColor(inChannel(d.channel, d.drawnPosition));
        drawDiscAtCurrentCentre();
    }
}

// Tests the bounding square, not the circle that overAnyDisc uses for the cursor. With radius 105,
// a press 90 right and 90 below the centre takes the disc, though it lies about 127 away. An
// offset of exactly 105 is outside.
bool DiscScreen::squareHit(Point centre, const MouseEvent& m) const
{
    return std::abs(m.x - centre.x) < m_state.Rayon && std::abs(m.y - centre.y) < m_state.Rayon;
}

void DiscScreen::MPAddSousMouseDown(const MouseEvent& m)
{
    useXorPen();
    // Where the squares overlap, red wins over blue and blue over green.
    for (const int n : {kRed, kBlue, kGreen}) {
        const Disc d = disc(n);
        if (squareHit(d.centre, m)) {
            m_state.CentreCourant = d.centre;
            m_state.DisqueSaisi = true;
            m_state.NumDisque = n;
            break;
        }
    }
    // Keeps the disc from jumping to the pointer. A press at (120, 130) on a disc centred at (110,
    // 110) stores (10, 20); a move to (150, 150) then puts the centre at (140, 130). The offset is
    // read only while a disc is held.
    m_state.Decalage = {m.x - m_state.CentreCourant.x, m.y - m_state.CentreCourant.y};
}

bool DiscScreen::overAnyDisc(const MouseEvent& m) const
{
    // In 64 bits: a disc dragged far off the panel must not overflow the sum.
    const auto inside = [&](Point c) {
        // An offset of 50000 squares to 2500000000, already more than a 32-bit int can hold.
        const std::int64_t dx = m.x - c.x;
        const std::int64_t dy = m.y - c.y;
        return std::sqrt(double(dx * dx + dy * dy)) < m_state.Rayon;
    };
    return inside(m_state.CentreRouge) || inside(m_state.CentreVert) || inside(m_state.CentreBleu);
}

void DiscScreen::showCursor(int number)
{
    // Setting a widget's cursor allocates, so only a change reaches it.
    if (number == m_cursorNumber)
        return;
    m_cursorNumber = number;
    MPAddSous->setCursor(m_context.services.cursors.cursor(number));
}

void DiscScreen::MPAddSousMouseMove(const MouseEvent& m)
{
    // Done before the test for a held disc, so the cursor also changes when the pointer merely
    // passes over.
    showCursor(overAnyDisc(m) ? kMoveCursor : 0);
    if (!m_state.DisqueSaisi)
        return;
    moveDiscTo(m_state.NumDisque, {m.x - m_state.Decalage.x, m.y - m_state.Decalage.y});
}

// The one way a disc changes place once laid out, for mouse, fingers and keys alike. Only the
// centre changes; the drawn position stays, so the colour is the same in both drawings.
void DiscScreen::moveDiscTo(int discNumber, Point centre)
{
    // Erase from the disc's own centre and colour: a repaint or a slider
    // change since the last step may have left other values in
    // CentreCourant and the brush.
    const Disc d = disc(discNumber);
    useXorPen();
    MPAddSous->canvas().brush.setColor(inChannel(d.channel, d.drawnPosition));
    m_state.CentreCourant = d.centre;
    drawDiscAtCurrentCentre();
    m_state.CentreCourant = centre;
    drawDiscAtCurrentCentre();
    // Stores the new centre in m_state through the reference; without it the next step would erase
    // at the old place and leave this disc behind.
    d.centre = m_state.CentreCourant;
    MPAddSous->flush();
}

void DiscScreen::moveDiscBy(int channel, Point step)
{
    const Point from = discOfChannel(channel).centre;
    moveDiscTo(kDiscOfChannel[channel], {from.x + step.x, from.y + step.y});
}

Point DiscScreen::centreOfChannel(int channel)
{
    return discOfChannel(channel).centre;
}

int DiscScreen::currentScreenCode() const
{
    // A context without this function gives 0 instead of a call to an empty one.
    return m_context.currentScreenCode ? m_context.currentScreenCode() : 0;
}

// Letting go needs no drawing: the last move has already drawn the disc and stored its centre.
void DiscScreen::MPAddSousMouseUp(const MouseEvent&)
{
    m_state.DisqueSaisi = false;
}

// The pointer leads into the vector, so use it before a finger is added or removed; null means the
// finger is not known.
DiscScreen::FingerGrab* DiscScreen::grabOf(int finger)
{
    const auto grab = std::find_if(m_fingerGrabs.begin(), m_fingerGrabs.end(),
                                   [finger](const FingerGrab& g) { return g.finger == finger; });
    return grab == m_fingerGrabs.end() ? nullptr : &*grab;
}

// The first swap lends the finger's grab to m_state, the second takes back what the handler made
// of it and restores the mouse's own. CentreCourant is not swapped, as moveDiscTo sets it before
// each drawing.
void DiscScreen::asFinger(FingerGrab& grab, const std::function<void()>& handler)
{
    const auto swapGrab = [&] {
        std::swap(m_state.DisqueSaisi, grab.DisqueSaisi);
        std::swap(m_state.NumDisque, grab.NumDisque);
        std::swap(m_state.Decalage, grab.Decalage);
    };
    swapGrab();
    handler();
    swapGrab();
}

void DiscScreen::MPAddSousFingerDown(int finger, const MouseEvent& m)
{
    FingerGrab grab;
    grab.finger = finger;
    // The new grab is empty, so the handler starts with nothing held and the swap back brings the
    // disc it found, if any.
    asFinger(grab, [&] { MPAddSousMouseDown(m); });
    // A disc that the other finger holds stays with it.
    const bool heldAlready = std::any_of(m_fingerGrabs.begin(), m_fingerGrabs.end(), [&](const FingerGrab& other) {
        return other.DisqueSaisi && other.NumDisque == grab.NumDisque;
    });
    // A refused finger is still recorded, but holds nothing: its moves can change the cursor and
    // drag no disc.
    grab.DisqueSaisi = grab.DisqueSaisi && !heldAlready;
    m_fingerGrabs.push_back(grab);
}

void DiscScreen::MPAddSousFingerMove(int finger, const MouseEvent& m)
{
    if (FingerGrab* grab = grabOf(finger))
        asFinger(*grab, [&] { MPAddSousMouseMove(m); });
}

void DiscScreen::MPAddSousFingerUp(int finger, const MouseEvent& m)
{
    if (FingerGrab* grab = grabOf(finger))
        asFinger(*grab, [&] { MPAddSousMouseUp(m); });
    // Comes last, because the grab used above lies in this vector. An unknown finger removes
    // nothing.
    std::erase_if(m_fingerGrabs, [finger](const FingerGrab& g) { return g.finger == finger; });
}

bool DiscScreen::showsDiscs() const
{
    const int screen = currentScreenCode();
    return screen == ecAdditif || screen == ecSoustractif;
}

void DiscScreen::SBRChange(QScrollBar* sender)
{
    const int channel = Sliders.couple(sender);
    if (channel < 0)
        return;
    const int position = sender->value();
    Sliders.showPercent(channel, percentOf(position));
    // Elsewhere only the percentage follows the slider. The drawn position is left alone, and
    // MPAddSousPaint brings it up to date when the discs are painted again.
    if (!showsDiscs())
        return;
    // Erase the disc in the colour it was drawn with, then draw it in the new one.
    const Disc d = discOfChannel(channel);
    useXorPen();
    Brush& brush = MPAddSous->canvas().brush;
    m_state.CentreCourant = d.centre;
    // The old position has to be used here. Going from 255 to 200 over black, XOR with 255 leaves
    // 0 and the new drawing gives 200; erasing with 200 would leave 55, and the new drawing would
    // bring back 255.
    brush.setColor(inChannel(channel, d.drawnPosition));
    drawDiscAtCurrentCentre();
    d.drawnPosition = position;
    brush.setColor(inChannel(channel, position));
    drawDiscAtCurrentCentre();
    MPAddSous->flush();
}

void DiscSynthesis::reset()
{
    // The discs and sliders are set back before enter applies the look. Entering alone does not
    // place the discs again, so they stay where they were dragged.
    m_discs.startAgain();
    enter();
}

void DiscSynthesis::enter()
{
    m_discs.setBackground(m_look.background);
    showShapeColours();
    showText();
}

}  // namespace prismela
