#include "platform/Application.h"

#include "platform/Messages.h"

namespace prismela {

Application::Application(int& argc, char** argv, ErrorBox& errors) : QApplication(argc, argv), m_errors(errors) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    // Handlers stop their own errors (runHandler). One that got past them has
    // already crossed Qt's frames: it is still shown, and the program goes on.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        qWarning("An error crossed Qt's event delivery: %s", error.what());
        m_errors.show(messageOf(error));
    }
    return false;
}

void Application::showError(const std::exception& error)
{
    // Only a widget tested alone runs under Qt's plain application, where an
    // error is the test's own fault: it stops there, loudly.
    auto* application = dynamic_cast<Application*>(QCoreApplication::instance());
    if (!application)
        qFatal("An error reached a handler with no error box: %s", error.what());
    application->m_errors.show(messageOf(error));
}

}  // namespace prismela
