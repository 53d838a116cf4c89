#pragma once
#include <QApplication>

#include <exception>

namespace prismela {

class ErrorBox;

// The application object. It holds the error box where every error that
// ends a handler is shown (runHandler); its last-resort catch shows one that
// no handler stopped, and the program goes on with the next event.
class Application : public QApplication {
public:
    Application(int& argc, char** argv, ErrorBox& errors);
    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the error in the running application's error box.
    static void showError(const std::exception& error);

private:
    ErrorBox& m_errors;
};

}  // namespace prismela
