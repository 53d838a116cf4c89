#pragma once
#include <QScreen>
#include <QWidget>

namespace prismela {

// Puts a window, frame included, in the middle of its screen.
inline void centreOnScreen(QWidget& window)
{
    const QRect area = window.screen()->geometry();
    const QSize size = window.frameGeometry().size();
    window.move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

}  // namespace prismela
