/*
 * Builds the widgets of a colour-screen page at fixed places: a black panel on the drawing page,
 * and a block of red, green and blue sliders with a memo on the side page, which parents them.
 */
#include "TLuminoScreen.h"

namespace prismela {

TLuminoScreen::TLuminoScreen(QWidget* drawingPage, QWidget* sidePage)
    : MPLumino(new TMyPanel(drawingPage)),
      Sliders(sidePage, SliderSet{QStringLiteral("E3"), 1, 255, 255, {clRed, clLime, clBlue}, QStringLiteral("CBRVBE3")})
{
    MPLumino->setObjectName(QStringLiteral("MPLumino"));
    MPLumino->setGeometry(32, 48, 217, 177);
    MPLumino->SetColor(clBlack);
    MPLumino->SetCaption(QStringLiteral("MPLumino"));
    MemoE3 = new TMemo(sidePage);
    MemoE3->setObjectName(QStringLiteral("MemoE3"));
    MemoE3->setGeometry(13, 221, 128, 153);
    MemoE3->SetText(QStringLiteral("Memo1"));
}

void TLuminoScreen::MPLuminoPaint() {}
void TLuminoScreen::SBRE3Change(QScrollBar*) {}

}  // namespace prismela
