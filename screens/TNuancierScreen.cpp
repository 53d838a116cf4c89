#include "TNuancierScreen.h"

#include "TGauge.h"

namespace prismela {

TNuancierScreen::TNuancierScreen(QWidget* drawingPage, QWidget* sidePage)
    : ImageNuancier(new TImage(drawingPage))
{
    ImageNuancier->setObjectName(QStringLiteral("ImageNuancier"));
    ImageNuancier->setGeometry(0, 0, 480, 385);
    SCselected = new TShape(sidePage);
    SCselected->setObjectName(QStringLiteral("SCselected"));
    SCselected->setGeometry(18, 329, 118, 45);
}

void TNuancierScreen::CalculeNuancier() {}
void TNuancierScreen::InitNuancier() {}
void TNuancierScreen::ImageNuancierMouseMove(const TMouse&) {}
void TNuancierScreen::ImageNuancierMouseDown(const TMouse&) {}
void TNuancierScreen::SbGammaChange() {}

}  // namespace prismela
