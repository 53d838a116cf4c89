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
    int NumDisque = 0;
    int Rayon = 105;
    Point Decalage;

private:
    ScreenContext m_context;
};

}  // namespace prismela
