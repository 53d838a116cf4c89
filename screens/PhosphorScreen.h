#pragma once
#include "components/Memo.h"
#include "components/SliderBlock.h"
#include "components/TMyPanel.h"
#include "screens/Screen.h"

#include <array>

namespace prismela {

// Screen 3: the phosphor dots, the middle band and the slots of a colour screen.
class PhosphorScreen final : public Screen {
public:
    // `explanation` is read each time the screen is entered.
    PhosphorScreen(QWidget* drawingPage, QWidget* sidePage, const QString& explanation);

    static constexpr ScreenPages kPages{u"Ecran3", u"Ecran3"};
    void enter() override;
    void reset() override;
    Capture capture() override { return {MPLumino->surfaceImage()}; }
    void fillPage() { prismela::fillPage(MPLumino); }

    void MPLuminoPaint();
    void SBRE3Change(QScrollBar* sender);

    TMyPanel* panel() const { return MPLumino; }
    const SliderBlock& sliders() const { return Sliders; }

    // The radius of a dot, and the unit of the lattice.
    static constexpr int TailleLuminophore = 3;

private:
    static constexpr int kEveryColour = -1;
    // Draws the dots and slots of one channel (0 red, 1 green, 2 blue), or of
    // all with kEveryColour, and the middle band in every case.
    void drawPhosphors(int onlyChannel);
    std::array<int, 3> positions() const;

    TMyPanel* MPLumino;
    SliderBlock Sliders;  // SBRE3, SBVE3, SBBE3 ...; CBRVBE3
    Memo* MemoE3 = nullptr;
    const QString& m_explanation;
};

}  // namespace prismela
