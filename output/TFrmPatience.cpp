/*
 * Builds a fixed-size notice, a red label within a sunken frame, and centres it again at each
 * show.
 */
#include "output/TFrmPatience.h"

#include "components/Centring.h"
#include "components/FixedForm.h"

#include <QFrame>
#include <QLabel>

namespace prismela {

// The flags ask for no close button and the form adds no button, yet QDialog's own Escape handling
// can still hide it.
TFrmPatience::TFrmPatience(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint)
{
    shapeFixedForm(*this, QStringLiteral("FrmPatience"), QStringLiteral("Impression"), {388, 179});

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(24, 40, 337, 97);

    // Created after Bevel1, so it is stacked above the frame it overlaps.
    Label1 = new QLabel(QStringLiteral("Impression en cours, patience..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(64, 72, 270, 22);
    Label1->setFont(faceOf(QStringLiteral("Arial"), 19));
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
