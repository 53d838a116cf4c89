#include "shell/StartUp.h"

#include "components/Accessible.h"
#include "components/Faces.h"
#include "components/FocusMarks.h"
#include "platform/FileDialog.h"
#include "platform/ProgramLook.h"
#include "platform/Resources.h"
#include "platform/SigtermWatch.h"
#include "platform/X11Notice.h"
#include "shell/QtFrenchAndFaces.h"
#include "shell/TForm1.h"
#include "shell/TFrmSplash.h"

#include <QApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QThread>

#include <memory>

namespace prismela {

namespace {

int primaryScreenDepth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 0;
}

// Qt cannot paint on an X screen below 16 bits, so the refusal is drawn by X.
void showRefusal(MessageBox& messages, const QString& text)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb") && showX11Notice(messages.title(), text))
        return;
    messages.show(text);
}

// Lets the banner repaint without holding a core at full load.
void pumpEvents()
{
    QCoreApplication::processEvents();
    QThread::msleep(10);
}

}  // namespace

int effectiveDepth(int bitsPerPixel)
{
    return bitsPerPixel == 0 ? 16 : bitsPerPixel;
}

bool depthAccepted(int bitsPerPixel)
{
    return effectiveDepth(bitsPerPixel) >= 16;
}

QString refusalText()
{
    return QStringLiteral("Ce programme nécessite un mode couleurs 16 bits au minimun.");
}

void waitBanner(TickSource& ticks, std::uint32_t start, const std::function<void()>& pass)
{
    while (elapsedTicks(start, ticks.GetTickCount()) < kBannerTicks)
        pass();
}

void prepareApplication(QApplication& app)
{
    installQtFrenchAndFaces(app);
    QtFileDialog::keepNoState();
    // Every window and dialog speaks in the forms' face, and no other face is
    // loaded for the text documents that Qt makes before a widget sets its own.
    QApplication::setFont(formFace());
    QApplication::setWindowIcon(Resources::icon(QStringLiteral("ICON")));
    applyProgramLook(app);
    installAccessibleVoices();
    // The keyboard's focus shows on every window from the first key on.
    FocusMarks::instance();
}

StartUp::StartUp(Services services)
    : displayDepth(primaryScreenDepth),
      refuse([&messages = services.messages](const QString& text) { showRefusal(messages, text); }),
      bannerPass(pumpEvents), messageLoop([] { return QApplication::exec(); }), m_services(services)
{
}

int StartUp::run()
{
    if (!depthAccepted(displayDepth())) {
        refuse(refusalText());
        return 0;
    }
    // SIGTERM never asks anything: it leaves every loop, the dialogs' too,
    // and the program ends as after a quit.
    SigtermWatch sigterm;
    QObject::connect(&sigterm, &SigtermWatch::terminationRequested, [] { QCoreApplication::exit(0); });
    const std::uint32_t start = m_services.ticks.GetTickCount();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_services.messages.setTitle(QStringLiteral("Prismela"));

    // The main window and its print forms live until the loop returns; the
    // global is emptied with them.
    std::unique_ptr<TForm1> form1(Form1 = new TForm1(m_services));
    const auto forgetForms = qScopeGuard([] { Form1 = nullptr; });

    if (prepareWindow)
        prepareWindow(*Form1);
    showBanner(start);
    QApplication::restoreOverrideCursor();
    if (sigterm.received())
        return 0;

    Form1->show();
    if (windowShown)
        windowShown(*Form1);
    messageLoop();
    return 0;
}

void StartUp::showBanner(std::uint32_t start)
{
    FrmSplash = new TFrmSplash;
    const auto destroyBanner = qScopeGuard([] {
        FrmSplash->releaseMouse();
        FrmSplash->hide();
        delete FrmSplash;
        FrmSplash = nullptr;
    });
    FrmSplash->show();
    FrmSplash->grabMouse();
    FrmSplash->repaint();
    waitBanner(m_services.ticks, start, bannerPass);
}

}  // namespace prismela
