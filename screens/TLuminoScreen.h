#pragma once
#include "ScreenContext.h"
#include "SliderBlock.h"
#include "TMemo.h"
#include "TMyPanel.h"

#include <array>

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

    // The radius of a dot, and the unit of the lattice.
    static constexpr int TailleLuminophore = 3;

private:
    static constexpr int kEveryColour = -1;
    // Draws the dots and slots of one channel (0 red, 1 green, 2 blue), or of
    // all with kEveryColour, and the middle band in every case.
    void drawPhosphors(int onlyChannel);
    std::array<int, 3> positions() const;
};

}  // namespace prismela
