/*
 * Applies the settings to the main window and brings it the pictures to open. The calls follow the
 * window's life: prepare before it is shown, shown once it is, then received for later starts.
 * Until shown has stored the window, a received file waits in m_pending; afterwards files go
 * through open, which checks the permission.
 */
#include "shell/Deployment.h"

#include "output/CaptureOutput.h"
#include "output/PrintPacing.h"
#include "platform/Handler.h"
#include "screens/PaintScreen.h"
#include "shell/Kiosk.h"
#include "shell/SwitchedOff.h"
#include "shell/TForm1.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>

#include <cstdio>
#include <utility>

namespace prismela {

namespace {

void warn(const QString& text)
{
    std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
}

// The window a pupil would answer first: a dialog in front of the main window.
QWidget* frontWindow(TForm1& window)
{
    // Null when no modal dialog is open, and the main window is then used.
    if (QWidget* dialog = QApplication::activeModalWidget())
        return dialog;
    return &window;
}

}  // namespace

Deployment::Deployment(Settings settings, Services services)
    : m_settings(std::move(settings)), m_services(services)
{
}

// Defined here because destroying the unique_ptr needs the complete Kiosk, which the header only
// declares.
Deployment::~Deployment() = default;

QScreen* Deployment::chosenMonitor() const
{
    const QString asked = m_settings.value(QStringLiteral("monitor"));
    if (asked.isEmpty())
        return nullptr;
    const QList<QScreen*> screens = QGuiApplication::screens();
    bool isNumber = false;
    const int number = asked.toInt(&isNumber);
    // Monitors count from 1, so "2" means screens[1]. A number out of range is still tried as a
    // name below.
    if (isNumber && number >= 1 && number <= screens.size())
        return screens[number - 1];
    for (QScreen* screen : screens)
        if (screen->name() == asked)
            return screen;
    warn(QStringLiteral("prismela : aucun écran ne s'appelle « %1 » ; la fenêtre s'ouvre sur l'écran principal.")
             .arg(asked));
    return nullptr;
}

void Deployment::prepare(TForm1& window)
{
    if (QScreen* monitor = chosenMonitor())
        window.setScreen(monitor);
    // Pacing is installed only where printing is allowed and the delay is not zero.
    if (!m_settings.flag(QStringLiteral("allow-print")))
        switchOff(window.SPPrint);
    else if (const int delay = m_settings.number(QStringLiteral("print-delay")))
        window.Output->setPrintPacing(std::make_unique<PrintPacing>(delay, m_services));
    if (!m_settings.flag(QStringLiteral("allow-save")))
        window.setSavingAllowed(false);
    if (!m_settings.flag(QStringLiteral("allow-open")))
        switchOff(window.Painting->loadButton());
    m_kiosk = std::make_unique<Kiosk>(window, m_settings);
}

void Deployment::shown(TForm1& window, const QString& file)
{
    // Stored first, since open works through this pointer.
    m_window = &window;
    // button() returns null for a number that no button has, and the current screen then stays.
    if (QAbstractButton* first = window.ScreenButtons->button(m_settings.number(QStringLiteral("start-screen"))))
        first->click();
    // A file received before the window was shown replaces the one given to this call; the
    // exchange empties m_pending so that it is opened once.
    const QString opened = m_pending.isEmpty() ? file : std::exchange(m_pending, QString());
    if (!opened.isEmpty())
        open(opened);
}

void Deployment::received(const QString& file)
{
    if (!m_window) {
        // Only the latest file is kept, and a start without a file does not erase it.
        if (!file.isEmpty())
            m_pending = file;
        return;
    }
    QWidget* front = frontWindow(*m_window);
    // Clears the minimized bit alone, so a maximized or full-screen window keeps that state.
    front->setWindowState(front->windowState() & ~Qt::WindowMinimized);
    front->raise();
    front->activateWindow();
    if (!file.isEmpty() && m_window->mayOpenOverColouring())
        open(file);
}

void Deployment::open(const QString& file)
{
    if (!m_settings.flag(QStringLiteral("allow-open"))) {
        warn(QStringLiteral("prismela : l'ouverture d'images n'est pas permise ; « %1 » n'est pas ouvert.").arg(file));
        return;
    }
    // The paint screen is entered before the picture loads, through its button as a user would do
    // it.
    m_window->ScreenButtons->button(ecPeindre)->click();
    runHandler([this, &file] { m_window->Painting->loadPicture(QFileInfo(file).absoluteFilePath()); });
}

}  // namespace prismela
