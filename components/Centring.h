#pragma once
#include <QScreen>
#include <QWidget>

namespace prismela {

// Puts a window, frame included, in the middle of its screen. One that does
// not fit the work area (a zoom too large for the screen) goes to the work
// area's top-left corner instead, so that its title bar and its toolbar stay
// on the screen.
inline void centreOnScreen(QWidget& window)
{
    const QRect area = window.screen()->geometry();
    const QRect room = window.screen()->availableGeometry();
    const QSize size = window.frameGeometry().size();
    if (size.width() > room.width() || size.height() > room.height()) {
        window.move(room.topLeft());
        return;
    }
    window.move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

}  // namespace prismela
