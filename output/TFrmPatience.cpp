#include "TFrmPatience.h"

namespace prismela {

TFrmPatience::TFrmPatience(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Impression"));
}

}  // namespace prismela
