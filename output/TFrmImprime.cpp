#include "output/TFrmImprime.h"

#include "components/Centring.h"
#include "components/FixedForm.h"
#include "components/RadioGroup.h"

#include <QPushButton>
#include <QStyle>

namespace prismela {

TFrmImprime::TFrmImprime(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint)
{
    shapeFixedForm(*this, QStringLiteral("FrmImprime"), QStringLiteral("Prismela: impression"), {322, 188});
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);

    RGTaille = new RadioGroup(QStringLiteral("Taille"),
                              {QStringLiteral("1/4 page"), QStringLiteral("1/2 page"), QStringLiteral("page entière")},
                              this);
    RGTaille->setObjectName(QStringLiteral("RGTaille"));
    RGTaille->setGeometry(105, 24, 112, 97);
    RGTaille->SetItemIndex(0);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(48, 136, 81, 33);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    // QDialog already answers Escape with reject(), the cancel result.
    BitBtn2 = new QPushButton(QStringLiteral("Annuler"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(184, 136, 81, 33);
    BitBtn2->setAutoDefault(false);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmImprime::showEvent(QShowEvent* e)
{
    // Looking the style's icons up costs milliseconds that start-up, which
    // builds this form hidden, has no use for: they come with the first show.
    if (BitBtn1->icon().isNull()) {
        BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
        BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    }
    centreOnScreen(*this);
    QDialog::showEvent(e);
}

}  // namespace prismela
