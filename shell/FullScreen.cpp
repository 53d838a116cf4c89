#include "shell/FullScreen.h"

#include "components/Centring.h"

#include <QEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace prismela {

namespace {

// Dark enough for a projector's black, light enough to tell from the black
// of the discs on their first screen.
const QColor kSurround(28, 28, 30);

}  // namespace

FullScreen::FullScreen(QWidget& window, QSize content) : QObject(&window), m_window(window), m_content(content)
{
    m_window.installEventFilter(this);
}

bool FullScreen::active() const
{
    return m_active;
}

void FullScreen::enter()
{
    m_active = true;
    // Entered before the window was first placed, it leaves to the middle.
    m_normal = m_window.isVisible() ? m_window.geometry() : QRect();
    m_window.setMinimumSize(0, 0);
    m_window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_window.setWindowState(m_window.windowState() | Qt::WindowFullScreen);
    // Where no window manager sizes a full-screen window, the program does.
    if (m_window.screen())
        m_window.setGeometry(m_window.screen()->geometry());
}

void FullScreen::leave()
{
    m_active = false;
    m_window.setWindowState(m_window.windowState() & ~Qt::WindowFullScreen);
    m_window.setFixedSize(m_content);
    if (m_normal.isValid())
        m_window.move(m_normal.topLeft());
    else
        centreOnScreen(m_window);
}

void FullScreen::toggle()
{
    if (active())
        leave();
    else
        enter();
}

bool FullScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::Resize)
        centreContent();
    else if (watched == &m_window && event->type() == QEvent::Paint)
        paintSurround();
    return false;
}

void FullScreen::centreContent()
{
    const QSize room = m_window.size();
    const QPoint offset(std::max(0, (room.width() - m_content.width()) / 2),
                        std::max(0, (room.height() - m_content.height()) / 2));
    const QPoint by = offset - m_offset;
    if (by.isNull())
        return;
    m_offset = offset;
    for (QWidget* child : m_window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            child->move(child->pos() + by);
}

void FullScreen::paintSurround()
{
    const QRegion surround = QRegion(m_window.rect()) - QRegion(QRect(m_offset, m_content));
    if (surround.isEmpty())
        return;
    QPainter painter(&m_window);
    painter.setClipRegion(surround);
    painter.fillRect(m_window.rect(), kSurround);
}

}  // namespace prismela
