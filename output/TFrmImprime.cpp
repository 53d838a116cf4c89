#include "TFrmImprime.h"

namespace prismela {

TFrmImprime::TFrmImprime(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Prismela: impression"));
}

}  // namespace prismela
