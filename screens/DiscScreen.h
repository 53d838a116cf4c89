#pragma once
#include "components/Accessible.h"
#include "components/Memo.h"
#include "components/SliderBlock.h"
#include "components/TMyPanel.h"
#include "core/Canvas.h"
#include "screens/Screen.h"

#include <functional>
#include <vector>

namespace prismela {

// Screens 1 and 4: three discs of light drawn in XOR over black (the lights
// add up) or over white (they act as inks), dragged with the mouse and dosed
// with the sliders of page "Défaut".
class DiscScreen {
public:
    DiscScreen(QWidget* drawingPage, QWidget* sidePage, ScreenContext context);

    static constexpr ScreenPages kPages{u"Ecran1", u"Défaut"};

    // Starting layout from the panel's size and the sliders' positions.
    void placeDiscs();
    void fillPage() { prismela::fillPage(MPAddSous); }
    // The panel's colour: black for lights, white for inks. A change repaints it.
    void setBackground(TColor colour);
    void setShapeColours(const std::array<TColor, 3>& colours) { Sliders.setShapeColours(colours); }
    void showText(const QString& text);
    // The whole panel, for printing and the clipboard alike.
    Capture capture() { return {MPAddSous->surfaceImage()}; }

    void MPAddSousPaint();
    void MPAddSousMouseDown(const MouseEvent& m);
    void MPAddSousMouseMove(const MouseEvent& m);
    void MPAddSousMouseUp(const MouseEvent& m);
    // Two fingers drag two discs at once, each finger as the mouse would.
    void MPAddSousFingerDown(int finger, const MouseEvent& m);
    void MPAddSousFingerMove(int finger, const MouseEvent& m);
    void MPAddSousFingerUp(int finger, const MouseEvent& m);
    void SBRChange(QScrollBar* sender);
    // Ctrl+R: the discs at their starting places, the sliders at their start.
    void startAgain();

    // The keyboard's drag: the disc of a slider's channel (0 red, 1 green,
    // 2 blue) moved by `step`, drawn exactly as the mouse drags it there.
    void moveDiscBy(int channel, Point step);
    Point centreOfChannel(int channel);
    int currentScreenCode() const;

    TMyPanel* panel() const { return MPAddSous; }
    const SliderBlock& sliders() const { return Sliders; }

    // Where the discs stand, the slider positions they are drawn with, and
    // what the mouse holds.
    struct State {
        int AnciennePosR = 255;
        int AnciennePosV = 255;
        int AnciennePosB = 255;
        bool DisqueSaisi = false;
        Point CentreCourant;
        Point CentreRouge;
        Point CentreBleu;
        Point CentreVert;
        int NumDisque = 0;  // 1 red, 2 blue, 3 green
        int Rayon = 105;
        Point Decalage;
    };
    const State& state() const { return m_state; }

private:
    // One disc as the handlers see it: its centre, the slider position it is
    // drawn with, and its slider's channel (0 red, 1 green, 2 blue).
    struct Disc {
        Point& centre;
        int& drawnPosition;
        int channel;
    };
    Disc disc(int discNumber);
    Disc discOfChannel(int channel);

    void moveDiscTo(int discNumber, Point centre);
    void useXorPen();
    // Draws the disc at CentreCourant with the brush as it is: a second
    // drawing at the same place in the same colour removes it.
    void drawDiscAtCurrentCentre();
    // What a finger holds, kept as the mouse keeps it in State.
    struct FingerGrab {
        int finger = 0;
        bool DisqueSaisi = false;
        int NumDisque = 0;
        Point Decalage;
    };
    FingerGrab* grabOf(int finger);
    // Runs a mouse handler with the finger's grab in place of the mouse's.
    void asFinger(FingerGrab& grab, const std::function<void()>& handler);

    bool squareHit(Point centre, const MouseEvent& m) const;
    bool overAnyDisc(const MouseEvent& m) const;
    void showCursor(int number);
    bool showsDiscs() const;
    // Where two discs or the three overlap, with the name of the mix there.
    std::vector<AccessiblePart> namedMixes() const;

    TMyPanel* MPAddSous;
    QWidget* Panel1;
    SliderBlock Sliders;  // SBR, SBV, SBB; SR, SV, SB; LblR, LblV, LblB; CBRVBCouples
    Memo* Memo1 = nullptr;
    // Hidden, last in the page's tab order; the additive picture no longer needs it.
    QScrollBar* UnSB = nullptr;
    State m_state;
    std::vector<FingerGrab> m_fingerGrabs;
    ScreenContext m_context;
    int m_cursorNumber = 0;
};

// How one of the two disc screens shows the discs.
struct DiscLook {
    ScreenCode code;
    TColor background;
    std::array<TColor, 3> shapes;  // SR, SV, SB
    const QString& explanation;
};

// Screens 1 and 4, two looks of the same discs on the same pages.
class DiscSynthesis final : public Screen {
public:
    DiscSynthesis(DiscScreen& discs, const DiscLook& look)
        : Screen(look.code, DiscScreen::kPages), m_discs(discs), m_look(look)
    {
    }

    void enter() override;
    void reset() override;
    Capture capture() override { return m_discs.capture(); }

    void showText() { m_discs.showText(m_look.explanation); }
    void showShapeColours() { m_discs.setShapeColours(m_look.shapes); }

private:
    DiscScreen& m_discs;
    DiscLook m_look;
};

}  // namespace prismela
