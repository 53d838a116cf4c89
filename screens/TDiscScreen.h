#pragma once
#include "Canvas.h"
#include "ScreenContext.h"
#include "SliderBlock.h"
#include "TMemo.h"
#include "TMyPanel.h"

namespace prismela {

// Screens 1 and 4: three discs of light drawn in XOR over black (the lights
// add up) or over white (they act as inks), dragged with the mouse and dosed
// with the sliders of page "Défaut".
class TDiscScreen {
public:
    TDiscScreen(QWidget* drawingPage, QWidget* sidePage, ScreenContext context);

    // Starting layout from the panel's size and the sliders' positions.
    void MiseEnPlaceDisques();

    void MPAddSousPaint();
    void MPAddSousMouseDown(const TMouse& m);
    void MPAddSousMouseMove(const TMouse& m);
    void MPAddSousMouseUp(const TMouse& m);
    void SBRChange(QScrollBar* sender);

    TMyPanel* MPAddSous = nullptr;
    QWidget* Panel1 = nullptr;
    TSliderBlock Sliders;  // SBR, SBV, SBB; SR, SV, SB; LblR, LblV, LblB; CBRVBCouples
    TMemo* Memo1 = nullptr;
    QScrollBar* UnSB = nullptr;  // hidden marker: "every group" for the additive picture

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

    void useXorPen();
    // Draws the disc at CentreCourant with the brush as it is: a second
    // drawing at the same place in the same colour removes it.
    void drawDiscAtCentreCourant();
    bool squareHit(Point centre, const TMouse& m) const;
    bool overAnyDisc(const TMouse& m) const;
    void showCursor(int number);
    bool showsDiscs() const;

    ScreenContext m_context;
    int m_cursorNumber = 0;
};

}  // namespace prismela
