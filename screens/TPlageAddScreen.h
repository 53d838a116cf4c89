#pragma once
#include "ScreenContext.h"
#include "SliderBlock.h"
#include "TMemo.h"
#include "TMyPanel.h"

namespace prismela {

// Screen 2: the beach as its red, green and blue layers and their sum,
// recoloured by flood fills from fixed seeds as the sliders move.
class TPlageAddScreen {
public:
    // `allGroups` is the hidden marker UnSB of the disc page.
    TPlageAddScreen(QWidget* drawingPage, QWidget* sidePage, const QScrollBar* allGroups);

    void MPPLageAddPaint();
    void MiseAJourPlageAdd(const QScrollBar* trigger);
    void SBRE2Change(QScrollBar* sender);

    TMyPanel* MPPlageAdd = nullptr;
    TSliderBlock Sliders;  // SBRE2, SBVE2, SBBE2 ...; CBRVBE2
    TMemo* MemoE2 = nullptr;

private:
    const QScrollBar* m_unSB;
};

}  // namespace prismela
