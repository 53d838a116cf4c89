#include "TFrmSplash.h"

namespace prismela {

TFrmSplash::TFrmSplash(QWidget* owner) : QDialog(owner)
{
    setFixedSize(482, 178);
}

}  // namespace prismela
