#include "TDiscScreen.h"

namespace prismela {

TDiscScreen::TDiscScreen(QWidget* drawingPage, QWidget* sidePage, ScreenContext context)
    : MPAddSous(new TMyPanel(drawingPage)), Panel1(new QWidget(sidePage)),
      Sliders(Panel1, SliderSet{QString(), 1, 255, 255, {clRed, clLime, clBlue}, QStringLiteral("CBRVBCouples")}),
      m_context(std::move(context))
{
    MPAddSous->setObjectName(QStringLiteral("MPAddSous"));
    MPAddSous->setGeometry(24, 24, 217, 209);
    MPAddSous->SetColor(clBlack);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 152, 385);
    Memo1 = new TMemo(Panel1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(13, 221, 128, 153);
    Memo1->SetText(QStringLiteral("Memo1"));
    UnSB = new QScrollBar(Qt::Horizontal, Panel1);
    UnSB->setObjectName(QStringLiteral("UnSB"));
    UnSB->setGeometry(112, 192, 9, 9);
    UnSB->hide();
}

void TDiscScreen::MiseEnPlaceDisques() {}
void TDiscScreen::MPAddSousPaint() {}
void TDiscScreen::MPAddSousMouseDown(const TMouse&) {}
void TDiscScreen::MPAddSousMouseMove(const TMouse&) {}
void TDiscScreen::MPAddSousMouseUp(const TMouse&) {}
void TDiscScreen::SBRChange(QScrollBar*) {}

}  // namespace prismela
