#pragma once
#include "Accessible.h"
#include "Canvas.h"
#include "Screen.h"
#include "SliderBlock.h"
#include "TMemo.h"
#include "TMyPanel.h"

#include <functional>
#include <vector>

namespace prismela {

// Screens 1 and 4: three discs of light drawn in XOR over black (the lights
// add up) or over white (they act as inks), dragged with the mouse and dosed
// with the sliders of page "Défaut".
class TDiscScreen {
public:
    TDiscScreen(QWidget* drawingPage, QWidget* sidePage, ScreenContext context);

    static constexpr ScreenPages kPages{u"Ecran1", u"Défaut"};

    // Starting layout from the panel's size and the sliders' positions.
    void MiseEnPlaceDisques();
    void fillPage() { prismela::fillPage(MPAddSous); }
    // The panel's colour: black for lights, white for inks. A change repaints it.
    void setBackground(TColor colour);
    void setShapeColours(const std::array<TColor, 3>& colours) { Sliders.setShapeColours(colours); }
    void showText(const QString& text);
    // The whole panel, for printing and the clipboard alike.
    Capture capture() { return {MPAddSous->surfaceImage()}; }

    void MPAddSousPaint();
    void MPAddSousMouseDown(const TMouse& m);
    void MPAddSousMouseMove(const TMouse& m);
    void MPAddSousMouseUp(const TMouse& m);
    // Two fingers drag two discs at once, each finger as the mouse would.
    void MPAddSousFingerDown(int finger, const TMouse& m);
    void MPAddSousFingerMove(int finger, const TMouse& m);
    void MPAddSousFingerUp(int finger, const TMouse& m);
    void SBRChange(QScrollBar* sender);
    // Ctrl+R: the discs at their starting places, the sliders at their start.
    void startAgain();

    // The keyboard's drag: the disc of a slider's channel (0 red, 1 green,
    // 2 blue) moved by `step`, drawn exactly as the mouse drags it there.
    void moveDiscBy(int channel, Point step);
    Point centreOfChannel(int channel);
    int ecranCourant() const;

    TMyPanel* panel() const { return MPAddSous; }
    const TSliderBlock& sliders() const { return Sliders; }

    // Where the discs stand, the slider positions they are drawn with, and
    // what the mouse holds.
    struct Etat {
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
    const Etat& etat() const { return m_etat; }

private:
    // One disc as the handlers see it: its centre, the slider position it is
    // drawn with, and its slider's channel (0 red, 1 green, 2 blue).
    struct Disc {
        Point& centre;
        int& drawnPosition;
        int channel;
    };
    Disc disc(int numDisque);
    Disc discOfChannel(int channel);

    void moveDiscTo(int numDisque, Point centre);
    void useXorPen();
    // Draws the disc at CentreCourant with the brush as it is: a second
    // drawing at the same place in the same colour removes it.
    void drawDiscAtCentreCourant();
    // What a finger holds, kept as the mouse keeps it in Etat.
    struct FingerGrab {
        int finger = 0;
        bool DisqueSaisi = false;
        int NumDisque = 0;
        Point Decalage;
    };
    FingerGrab* grabOf(int finger);
    // Runs a mouse handler with the finger's grab in place of the mouse's.
    void asFinger(FingerGrab& grab, const std::function<void()>& handler);

    bool squareHit(Point centre, const TMouse& m) const;
    bool overAnyDisc(const TMouse& m) const;
    void showCursor(int number);
    bool showsDiscs() const;
    // Where two discs or the three overlap, with the name of the mix there.
    std::vector<AccessiblePart> namedMixes() const;

    TMyPanel* MPAddSous;
    QWidget* Panel1;
    TSliderBlock Sliders;  // SBR, SBV, SBB; SR, SV, SB; LblR, LblV, LblB; CBRVBCouples
    TMemo* Memo1 = nullptr;
    // Hidden, last in the page's tab order; the additive picture no longer needs it.
    QScrollBar* UnSB = nullptr;
    Etat m_etat;
    std::vector<FingerGrab> m_fingerGrabs;
    ScreenContext m_context;
    int m_cursorNumber = 0;
};

// How one of the two disc screens shows the discs.
struct DiscLook {
    EcranCode code;
    TColor background;
    std::array<TColor, 3> shapes;  // SR, SV, SB
    const QString& explanation;
};

// Screens 1 and 4, two looks of the same discs on the same pages.
class DiscSynthesis final : public Screen {
public:
    DiscSynthesis(TDiscScreen& discs, const DiscLook& look)
        : Screen(look.code, TDiscScreen::kPages), m_discs(discs), m_look(look)
    {
    }

    void enter() override;
    void reset() override;
    Capture capture() override { return m_discs.capture(); }

    void showText() { m_discs.showText(m_look.explanation); }
    void showShapeColours() { m_discs.setShapeColours(m_look.shapes); }

private:
    TDiscScreen& m_discs;
    DiscLook m_look;
};

}  // namespace prismela
