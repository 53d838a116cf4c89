#include "Messages.h"
#include "Printer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace prismela {

namespace {

// Beside the executable where the program is installed; else where the build
// made it, for the program, the tests and the benchmarks run from the build.
QString libraryPath()
{
    const QString built = QStringLiteral(PRISMELA_PRINTER_LIBRARY);
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QFileInfo(built).fileName();
    return QFileInfo::exists(beside) ? beside : built;
}

}  // namespace

std::unique_ptr<Printer> openPrinter()
{
    // Loaded once and kept for the rest of the session.
    static QLibrary library(libraryPath());
    const auto newPrinter = reinterpret_cast<Printer* (*)()>(library.resolve("prismelaNewPrinter"));
    if (!newPrinter)
        throw EPlatformError(
            QStringLiteral("Impression impossible : la bibliothèque d'impression ne peut être chargée (%1)")
                .arg(library.errorString()));
    return std::unique_ptr<Printer>(newPrinter());
}

}  // namespace prismela
