#pragma once
#include "ColourChart.h"
#include "ScreenContext.h"
#include "TImage.h"
#include "TShape.h"

#include <QFrame>
#include <QGroupBox>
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
    double gamma() const { return gammaOfPosition(SbGamma->value()); }
    // The gamma as its label writes it, with the system's decimal separator.
    QString gammaText() const;

    TImage* ImageNuancier = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    TGauge* GRed = nullptr;
    TGauge* GGreen = nullptr;
    TGauge* GBlue = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    TGauge* GCyan = nullptr;
    TGauge* GMagenta = nullptr;
    TGauge* GYellow = nullptr;
    QLabel* LblGamma = nullptr;
    QScrollBar* SbGamma = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* Label2 = nullptr;
    TShape* SCselected = nullptr;

    ChartTable TableNuancier{};
};

}  // namespace prismela
