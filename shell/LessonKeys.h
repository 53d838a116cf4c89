#pragma once
#include "screens/Screen.h"

#include <QWidget>

#include <functional>

namespace prismela {

// The keys that work on every screen of the window: Ctrl+D writes every
// value in the next display (percent, 0-255, hexadecimal), Ctrl+R puts the
// current screen back as a fresh start shows it.
void addLessonKeys(QWidget& window, std::function<Screen&()> currentScreen);

}  // namespace prismela
