#pragma once
#include <QString>

namespace prismela {

// A plain message box with one OK button, drawn with X's own means: Qt
// cannot paint on an X screen of fewer than 16 bits per pixel, where the
// program must still tell the pupil why it stops. Waits until the box is
// dismissed (OK, Enter, Space, Escape or the window's close button); false
// when there is no X display to show it on.
bool showX11Notice(const QString& title, const QString& text);

}  // namespace prismela
