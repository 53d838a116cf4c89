#pragma once
#include "ScreenContext.h"
#include "TImage.h"
#include "TShape.h"

#include <QLabel>
#include <QScrollBar>

#include <array>

namespace prismela {

class TGauge;

// Screen 7: the colour cube seen from its white corner, with a gamma
// correction; hovering shows the colour on six gauges, clicking selects it.
class TNuancierScreen {
public:
    TNuancierScreen(QWidget* drawingPage, QWidget* sidePage);

    void CalculeNuancier();
    void InitNuancier();
    void ImageNuancierMouseMove(const TMouse& m);
    void ImageNuancierMouseDown(const TMouse& m);
    void SbGammaChange();

    // The colour last selected: white until the first selection, never black.
    TColor couleurChoisie() const { return SCselected->BrushColor(); }

    TImage* ImageNuancier = nullptr;
    TGauge* GRed = nullptr;
    TGauge* GGreen = nullptr;
    TGauge* GBlue = nullptr;
    TGauge* GCyan = nullptr;
    TGauge* GMagenta = nullptr;
    TGauge* GYellow = nullptr;
    QLabel* LblGamma = nullptr;
    QScrollBar* SbGamma = nullptr;
    TShape* SCselected = nullptr;

    static constexpr int NbNiveaux = 10;
    std::array<TColor, 3 * NbNiveaux * NbNiveaux> TableNuancier{};  // entry k at index k - 1
};

}  // namespace prismela
