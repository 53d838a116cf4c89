#pragma once
#include "screens/BeachScreen.h"

namespace prismela {

// Screen 5: the beach as cyan, magenta and yellow inks and their overprint.
class SubtractiveBeachScreen final : public BeachScreen {
public:
    SubtractiveBeachScreen(QWidget* drawingPage, QWidget* sidePage, ScreenContext context, const QString& explanation);

    static constexpr ScreenPages kPages{u"Ecran5", u"Ecran5"};

    void MPPlageSousPaint() { paint(); }
    void MiseAJourPlageSous(unsigned followed) { recolour(followed); }
    void SBRE5Change(QScrollBar* sender) { sliderMoved(sender); }
};

}  // namespace prismela
