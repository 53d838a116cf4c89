#include "Application.h"

#include "Messages.h"

namespace prismela {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    // Handlers stop their own errors (runHandler). One that got past them has
    // already crossed Qt's frames: it is still shown, and the program goes on.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        qWarning("An error crossed Qt's event delivery: %s", error.what());
        ShowError(error);
    }
    return false;
}

}  // namespace prismela
