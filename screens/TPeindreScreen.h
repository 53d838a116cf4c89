#pragma once
#include "ScreenContext.h"
#include "SliderBlock.h"
#include "TImage.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace prismela {

class TMemo;

// Screen 6: mixing paint in twelve pots and flooding the regions of a line drawing.
class TPeindreScreen {
public:
    TPeindreScreen(QWidget* drawingPage, QWidget* sidePage, ScreenContext context);

    void InitImageAPeindre();
    void MiseAJourCurseursImageAPeindre(TColor colour);
    // What entering the screen does once the pages are shown.
    void SBPeindreClick();
    void ImageAPeindreMouseDown(const TMouse& m);
    void ImageAPeindreMouseMove(const TMouse& m);
    void SBRE6Change(QScrollBar* sender);
    void RGSystemeClick();
    void BtnImporterClick();
    void BtnChargerClick();

    TImage* ImageAPeindre = nullptr;
    TMemo* Memo2 = nullptr;
    TSliderBlock Sliders;  // SBRE6, SBVE6, SBBE6 ...; no coupling
    QGroupBox* RGSysteme = nullptr;
    QPushButton* BtnCharger = nullptr;
    QPushButton* BtnImporter = nullptr;

    QString FichierImage;
    int PotCourant = 0;

private:
    ScreenContext m_context;
};

}  // namespace prismela
