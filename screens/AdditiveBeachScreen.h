#pragma once
#include "screens/BeachScreen.h"

namespace prismela {

// Screen 2: the beach as its red, green and blue layers and their sum.
class AdditiveBeachScreen final : public BeachScreen {
public:
    AdditiveBeachScreen(QWidget* drawingPage, QWidget* sidePage, ScreenContext context, const QString& explanation);

    static constexpr ScreenPages kPages{u"Ecran2", u"Ecran2"};

    void MPPLageAddPaint() { paint(); }
    void MiseAJourPlageAdd(unsigned followed) { recolour(followed); }
    void SBRE2Change(QScrollBar* sender) { sliderMoved(sender); }
};

}  // namespace prismela
