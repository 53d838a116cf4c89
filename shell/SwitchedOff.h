#pragma once

class QAbstractButton;

namespace prismela {

// The one rule for an action a school switched off: its button is greyed,
// its key does nothing, and a screen reader hears that it is unavailable
// (the button is insensitive).
void switchOff(QAbstractButton* button);

}  // namespace prismela
