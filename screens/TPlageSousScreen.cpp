#include "TPlageSousScreen.h"

namespace prismela {

TPlageSousScreen::TPlageSousScreen(QWidget* drawingPage, QWidget* sidePage)
    : MPPlageSous(new TMyPanel(drawingPage)),
      Sliders(sidePage, SliderSet{QStringLiteral("E5"), 1, 254, 254, {clAqua, clFuchsia, clYellow}, QStringLiteral("CBRVBE5")})
{
    MPPlageSous->setObjectName(QStringLiteral("MPPlageSous"));
    MPPlageSous->setGeometry(0, 0, 480, 385);
    MPPlageSous->SetCaption(QStringLiteral("MPPlageSous"));
    MemoE5 = new TMemo(sidePage);
    MemoE5->setObjectName(QStringLiteral("MemoE5"));
    MemoE5->setGeometry(13, 221, 128, 153);
    MemoE5->SetText(QStringLiteral("Memo1"));
    UnSBE5 = new QScrollBar(Qt::Horizontal, sidePage);
    UnSBE5->setObjectName(QStringLiteral("UnSBE5"));
    UnSBE5->setGeometry(112, 192, 9, 9);
    UnSBE5->hide();
}

void TPlageSousScreen::MPPlageSousPaint() {}
void TPlageSousScreen::MiseAJourPlageSous(const QScrollBar*) {}
void TPlageSousScreen::SBRE5Change(QScrollBar*) {}

}  // namespace prismela
