#include "TPlageAddScreen.h"

namespace prismela {

TPlageAddScreen::TPlageAddScreen(QWidget* drawingPage, QWidget* sidePage, const QScrollBar* allGroups)
    : MPPlageAdd(new TMyPanel(drawingPage)),
      Sliders(sidePage, SliderSet{QStringLiteral("E2"), 1, 255, 255, {clRed, clLime, clBlue}, QStringLiteral("CBRVBE2")}),
      m_unSB(allGroups)
{
    MPPlageAdd->setObjectName(QStringLiteral("MPPlageAdd"));
    MPPlageAdd->setGeometry(40, 72, 185, 121);
    MPPlageAdd->SetCaption(QStringLiteral("MPPlageAdd"));
    MemoE2 = new TMemo(sidePage);
    MemoE2->setObjectName(QStringLiteral("MemoE2"));
    MemoE2->setGeometry(13, 221, 128, 153);
    MemoE2->SetText(QStringLiteral("Memo1"));
}

void TPlageAddScreen::MPPLageAddPaint() {}
void TPlageAddScreen::MiseAJourPlageAdd(const QScrollBar*) {}
void TPlageAddScreen::SBRE2Change(QScrollBar*) {}

}  // namespace prismela
