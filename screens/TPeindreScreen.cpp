#include "TPeindreScreen.h"

#include "TMemo.h"

namespace prismela {

TPeindreScreen::TPeindreScreen(QWidget* drawingPage, QWidget* sidePage, ScreenContext context)
    : ImageAPeindre(new TImage(drawingPage)),
      Sliders(sidePage, SliderSet{QStringLiteral("E6"), 1, 254, 254, {clRed, clLime, clBlue}, QString(), true}),
      m_context(std::move(context))
{
    ImageAPeindre->setObjectName(QStringLiteral("ImageAPeindre"));
    ImageAPeindre->setGeometry(0, 0, 480, 385);
}

void TPeindreScreen::InitImageAPeindre() {}
void TPeindreScreen::MiseAJourCurseursImageAPeindre(TColor) {}
void TPeindreScreen::SBPeindreClick() {}
void TPeindreScreen::ImageAPeindreMouseDown(const TMouse&) {}
void TPeindreScreen::ImageAPeindreMouseMove(const TMouse&) {}
void TPeindreScreen::SBRE6Change(QScrollBar*) {}
void TPeindreScreen::RGSystemeClick() {}
void TPeindreScreen::BtnImporterClick() {}
void TPeindreScreen::BtnChargerClick() {}

}  // namespace prismela
