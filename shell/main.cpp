#include "components/ValueDisplayChoice.h"
#include "platform/Application.h"
#include "platform/DisplayScale.h"
#include "platform/FolderDialogs.h"
#include "platform/Services.h"
#include "platform/X11ScreenRoom.h"
#include "shell/CommandLine.h"
#include "shell/Deployment.h"
#include "shell/Settings.h"
#include "shell/SingleWindow.h"
#include "shell/StartUp.h"
#include "shell/TForm1.h"

#include <cstdio>

using namespace prismela;

namespace {

QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// "--zoom auto" measures the screen in device pixels before Qt fixes its scale;
// with no X server to ask, Qt's own start tells what is wrong. A zoom asked
// for is honoured even when the framed window does not fit: the teacher is
// told which one would. Full screen, the window has the whole screen and no
// frame, and a zoom too large for it gives way to the largest that fits.
double zoomOf(const Settings& settings, const QString& display)
{
    const std::optional<ZoomChoice> asked = readZoom(settings.value(QStringLiteral("zoom")));
    const bool fullScreen = settings.flag(QStringLiteral("fullscreen"));
    if (!asked || (!asked->toFit && !fullScreen && asked->factor <= 1))
        return asked ? asked->factor : 0;
    const std::optional<ScreenRoom> room = x11ScreenRoom(display);
    if (!room)
        return asked->toFit ? 1 : asked->factor;
    if (!fullScreen) {
        if (asked->toFit)
            return zoomToFit(*room, TForm1::kClientSize);
        const QString warning = zoomTooLargeWarning(asked->factor, *room, TForm1::kClientSize);
        if (!warning.isEmpty())
            print(stderr, warning + QLatin1Char('\n'));
        return asked->factor;
    }
    const double fits = zoomToFit({room->whole, {0, 0}, room->whole}, TForm1::kClientSize);
    if (asked->toFit || asked->factor <= fits)
        return asked->toFit ? fits : asked->factor;
    print(stderr, QStringLiteral("prismela : à l'agrandissement %1, la fenêtre ne tient pas dans l'écran ; "
                                 "elle s'ouvre à %2.\n")
                      .arg(asked->factor)
                      .arg(fits));
    return fits;
}

}  // namespace

int main(int argc, char** argv)
{
    const LaunchRequest request = parseCommandLine(argumentsOf(argc, argv));
    switch (request.action) {
    case LaunchRequest::Action::Help:
        print(stdout, usageText());
        return 0;
    case LaunchRequest::Action::Version:
        print(stdout, versionText());
        return 0;
    case LaunchRequest::Action::Refuse:
        print(stderr, request.error + QLatin1Char('\n') + usageText());
        return 2;
    case LaunchRequest::Action::Run:
        break;
    }
    const Settings settings(standardSources(request.userSettings, request.settings));
    for (const QString& warning : settings.warnings())
        print(stderr, warning + QLatin1Char('\n'));
    settleScale(zoomOf(settings, request.display));
    std::vector<char*> qtArguments = argumentsForQt(argc, argv);
    int qtArgc = int(qtArguments.size()) - 1;
    // The one set of services, living until the end: the application shows
    // the errors of handlers in its error box. The file dialogs start in the
    // folders the school chose.
    PlatformServices platform;
    const Services own = platform.services();
    FolderDialogs folders(own.files, settings.value(QStringLiteral("pictures")),
                          settings.value(QStringLiteral("save-folder")));
    const Services services{own.messages, own.errors, folders, own.ticks, own.cursors};
    Application app(qtArgc, qtArguments.data(), services.errors);

    SingleWindow single;
    if (settings.flag(QStringLiteral("single-window")) && single.start(request.file) == SingleWindow::Start::HandedOver) {
        if (!request.settings.isEmpty() || !request.userSettings)
            print(stderr, QStringLiteral("prismela : Prismela est déjà ouvert ; la fenêtre ouverte est montrée, "
                                         "les options de ce lancement sont ignorées.\n"));
        return 0;
    }
    prepareApplication(app);
    if (const auto values = parseValueDisplay(settings.value(QStringLiteral("values")).toStdString()))
        ValueDisplayChoice::instance().set(*values);
    Deployment deployment(settings, services);
    single.received = [&deployment](const QString& file) { deployment.received(file); };
    StartUp startUp(services);
    startUp.prepareWindow = [&deployment](TForm1& window) { deployment.prepare(window); };
    startUp.windowShown = [&deployment, &request](TForm1& window) { deployment.shown(window, request.file); };
    return startUp.run();
}
