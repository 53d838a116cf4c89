#include "TFrmPatience.h"

#include "Centring.h"

#include <QFrame>
#include <QLabel>

namespace prismela {

TFrmPatience::TFrmPatience(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmPatience"));
    setWindowTitle(QStringLiteral("Impression"));
    setFixedSize(388, 179);
    QFont face(QStringLiteral("MS Sans Serif"));
    face.setPixelSize(11);
    face.setBold(true);
    setFont(face);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(24, 40, 337, 97);

    Label1 = new QLabel(QStringLiteral("Impression en cours, patience..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(64, 72, 270, 22);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(19);
    arial.setBold(false);
    Label1->setFont(arial);
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label1->setPalette(red);
}

void TFrmPatience::showEvent(QShowEvent* e)
{
    centreOnScreen(*this);
    QDialog::showEvent(e);
}

}  // namespace prismela
