#pragma once
#include "ScreenContext.h"
#include "SliderBlock.h"
#include "TMemo.h"
#include "TMyPanel.h"

namespace prismela {

// Screen 3: the phosphor dots, the middle band and the slots of a colour screen.
class TLuminoScreen {
public:
    TLuminoScreen(QWidget* drawingPage, QWidget* sidePage);

    void MPLuminoPaint();
    void SBRE3Change(QScrollBar* sender);

    TMyPanel* MPLumino = nullptr;
    TSliderBlock Sliders;  // SBRE3, SBVE3, SBBE3 ...; CBRVBE3
    TMemo* MemoE3 = nullptr;
};

}  // namespace prismela
