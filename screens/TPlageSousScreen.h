#pragma once
#include "ScreenContext.h"
#include "SliderBlock.h"
#include "TMemo.h"
#include "TMyPanel.h"

namespace prismela {

// Screen 5: the beach as cyan, magenta and yellow inks and their overprint.
class TPlageSousScreen {
public:
    TPlageSousScreen(QWidget* drawingPage, QWidget* sidePage);

    void MPPlageSousPaint();
    void MiseAJourPlageSous(const QScrollBar* trigger);
    void SBRE5Change(QScrollBar* sender);

    TMyPanel* MPPlageSous = nullptr;
    TSliderBlock Sliders;  // SBRE5, SBVE5, SBBE5 ...; CBRVBE5
    TMemo* MemoE5 = nullptr;
    QScrollBar* UnSBE5 = nullptr;  // hidden marker: every group
};

}  // namespace prismela
