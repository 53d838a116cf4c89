/*
 * Applies the lesson settings to the main window once, in the constructor: quitting is locked
 * first, then the teacher's chord and F11 are added, and full screen is entered last. From then on
 * only the shortcuts and the event filter act. The chord ends the event loop directly, so it works
 * although a locked window refuses its close events.
 */
#include "shell/Kiosk.h"

#include "shell/FullScreen.h"
#include "shell/Settings.h"
#include "shell/SwitchedOff.h"
#include "shell/TForm1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QShortcut>

namespace prismela {

Kiosk::Kiosk(TForm1& window, const Settings& settings)
    : m_window(window), m_fullScreen(new FullScreen(window, TForm1::kClientSize))
{
    // True means the pupils may quit. When it is false F11 is not added, even if no system file
    // locks fullscreen.
    const bool quitting = settings.flag(QStringLiteral("allow-quit"));
    if (!quitting)
        lockQuitting();
    if (!settings.value(QStringLiteral("teacher-key")).isEmpty())
        addTeacherKey(settings.value(QStringLiteral("teacher-key")));
    // Leaving full screen would hand the pupils the desktop a locked window keeps from them.
    addFullScreenKey(quitting && !settings.locked(QStringLiteral("fullscreen")));
    if (settings.flag(QStringLiteral("fullscreen")))
        m_fullScreen->enter();
}

void Kiosk::lockQuitting()
{
    switchOff(m_window.SBClose);
    // Changing a window flag hides a window already shown, hence the call before the first show.
    m_window.setWindowFlag(Qt::WindowCloseButtonHint, false);
    m_window.installEventFilter(this);
}

void Kiosk::addTeacherKey(const QString& chord)
{
    auto* key = new QShortcut(QKeySequence::fromString(chord, QKeySequence::PortableText), &m_window);
    // The default context would leave the chord dead while a modal dialog is open.
    key->setContext(Qt::ApplicationShortcut);
    // Out at once, from any dialog, without a question: the lesson is over.
    connect(key, &QShortcut::activated, this, [] { QCoreApplication::exit(0); });
}

void Kiosk::addFullScreenKey(bool available)
{
    if (!available)
        return;
    auto* key = new QShortcut(QKeySequence(Qt::Key_F11), &m_window);
    connect(key, &QShortcut::activated, this, [this] { m_fullScreen->toggle(); });
}

bool Kiosk::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::Close) {
        // ignore() tells Qt that the close is refused; returning true keeps the event from the
        // window and from filters installed earlier.
        event->ignore();
        return true;
    }
    return false;
}

}  // namespace prismela
