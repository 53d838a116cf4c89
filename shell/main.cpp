#include "Application.h"
#include "CommandLine.h"
#include "DisplayScale.h"
#include "Services.h"
#include "StartUp.h"
#include "TForm1.h"
#include "ValueDisplayChoice.h"
#include "X11ScreenRoom.h"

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

// "--zoom auto" measures the screen in device pixels before Qt fixes its scale;
// with no X server to ask, Qt's own start tells what is wrong.
void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// A zoom asked for is honoured even when the window does not fit: the
// teacher is told which one would.
double zoomOf(const LaunchRequest& request)
{
    if (!request.zoomToFit && request.zoom <= 1)
        return request.zoom;
    const std::optional<ScreenRoom> room = x11ScreenRoom(request.display);
    if (!request.zoomToFit) {
        const QString warning = room ? zoomTooLargeWarning(request.zoom, *room, TForm1::kClientSize) : QString();
        if (!warning.isEmpty())
            print(stderr, warning + QLatin1Char('\n'));
        return request.zoom;
    }
    return room ? zoomToFit(*room, TForm1::kClientSize) : 1;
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
    settleScale(zoomOf(request));
    std::vector<char*> qtArguments = argumentsForQt(argc, argv);
    int qtArgc = int(qtArguments.size()) - 1;
    // The one set of services, living until the end: the application shows
    // the errors of handlers in its error box.
    PlatformServices platform;
    const Services services = platform.services();
    TApplication app(qtArgc, qtArguments.data(), services.errors);
    prepareApplication(app);
    if (request.values)
        ValueDisplayChoice::instance().set(*request.values);
    return StartUp(services).run();
}
