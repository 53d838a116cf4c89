#pragma once
#include "components/ImageControl.h"
#include "components/TShape.h"
#include "core/ColourChart.h"
#include "screens/Screen.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

#include <array>
#include <vector>

namespace prismela {

class TGauge;

// Screen 7: the colour cube seen from its white corner, with a gamma
// correction; hovering shows the colour on six gauges, clicking selects it.
class ChartScreen final : public Screen {
public:
    ChartScreen(QWidget* drawingPage, QWidget* sidePage);

    static constexpr ScreenPages kPages{u"Ecran7", u"Ecran7"};
    // The chart is drawn afresh, with the gamma of its slider.
    void enter() override { InitNuancier(); }
    // The gamma at its start, no colour read nor selected.
    void reset() override;
    Capture capture() override;

    void CalculeNuancier();
    void InitNuancier();
    void ImageNuancierMouseMove(const MouseEvent& m);
    void ImageNuancierMouseDown(const MouseEvent& m);
    void SbGammaChange();

    // The colour last selected: white until the first selection, never black.
    TColor chosenColour() const { return SCselected->BrushColor(); }
    double gamma() const { return gammaOfPosition(SbGamma->value()); }
    // The gamma as its label writes it, with the system's decimal separator.
    QString gammaText() const;

    // The cells' corners in the order of the table's entries, for a chart
    // of that size: the cells of index 0 are half covered by their neighbours.
    static std::vector<std::array<Point, 4>> CellulesNuancier(int largeur, int height);
    ImageControl* image() const { return ImageNuancier; }

    // Entry k of the chart's table, numbered from 1 as the chart counts them.
    TColor tableEntry(int k) const { return TableNuancier[std::size_t(k - 1)]; }

private:
    ChartTable TableNuancier{};
    ImageControl* ImageNuancier = nullptr;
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
};

}  // namespace prismela
