#include "shell/SwitchedOff.h"

#include <QAbstractButton>
#include <QAction>

namespace prismela {

void switchOff(QAbstractButton* button)
{
    button->setEnabled(false);
    // The toolbar's keys are actions the button owns.
    for (QAction* key : button->findChildren<QAction*>())
        key->setEnabled(false);
}

}  // namespace prismela
