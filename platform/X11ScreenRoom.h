#pragma once
#include "platform/DisplayScale.h"

#include <QString>

#include <optional>

namespace prismela {

// Asks the X server on `display` (empty: $DISPLAY) what room its default
// screen gives a window, before Qt connects: the work area the window
// manager publishes, or the whole screen where none runs, and the frame it
// would put around a window. Nothing when there is no X server to ask.
std::optional<ScreenRoom> x11ScreenRoom(const QString& display);

}  // namespace prismela
