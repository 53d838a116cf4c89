#pragma once
#include "BeachScreen.h"

namespace prismela {

// Screen 5: the beach as cyan, magenta and yellow inks and their overprint.
class TPlageSousScreen final : public BeachScreen {
public:
    TPlageSousScreen(QWidget* drawingPage, QWidget* sidePage, ScreenContext context, const QString& explanation);

    static constexpr ScreenPages kPages{u"Ecran5", u"Ecran5"};

    void MPPlageSousPaint() { paint(); }
    void MiseAJourPlageSous(unsigned followed) { recolour(followed); }
    void SBRE5Change(QScrollBar* sender) { sliderMoved(sender); }
};

}  // namespace prismela
