#pragma once
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace prismela {

// What the command line asks for. It is read before the application object
// exists: the zoom must be known by then, and the help and the version must
// answer where there is no display at all.
struct LaunchRequest {
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    double zoom = 0;        // 1 to 4 by halves; 0 leaves the desktop's own scale
    bool zoomToFit = false; // "--zoom auto": the largest zoom the screen holds
    QString display;        // Qt's -display, where the screen is measured
    QString error;          // why the request is refused, in French
    // The settings given as options, by key, each value already checked.
    QMap<QString, QString> settings;
    bool userSettings = true;  // false with --no-user-settings
    QString file;              // the picture to open on the paint screen
};


// `arguments` as Qt gives them: the program's name first.
LaunchRequest parseCommandLine(const QStringList& arguments);

QString usageText();
QString versionText();

// The arguments handed on to Qt's application object: all of them but
// -style, so that the program keeps its own look.
std::vector<char*> argumentsForQt(int argc, char** argv);

}  // namespace prismela
