#include "components/CaretRest.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QStyleHints>
#include <QWidget>

namespace prismela {

namespace {

// The desktop's blinking, read once before any rest changed it.
int desktopFlashTime()
{
    static const int flashTime = QApplication::cursorFlashTime();
    return flashTime;
}

}  // namespace

CaretRest::CaretRest(QWidget* control, int blinkingMs) : QObject(control)
{
    desktopFlashTime();
    m_rest.setSingleShot(true);
    m_rest.setInterval(blinkingMs);
    // Qt's text controls follow a change of the flash time at once: 0 is a steady caret.
    connect(&m_rest, &QTimer::timeout, this, [] { QApplication::setCursorFlashTime(0); });
    control->installEventFilter(this);
    // A memo's clicks go to the area that shows its text.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control))
        area->viewport()->installEventFilter(this);
}

void CaretRest::blink()
{
    if (QApplication::cursorFlashTime() != desktopFlashTime())
        QApplication::setCursorFlashTime(desktopFlashTime());
}

bool CaretRest::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::FocusIn:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::InputMethod:
        blink();
        m_rest.start();
        break;
    case QEvent::FocusOut:
        // The flash time is the whole program's: the next control blinks as the desktop says.
        m_rest.stop();
        blink();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, e);
}

}  // namespace prismela
