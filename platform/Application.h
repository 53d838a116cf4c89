#pragma once
#include <QApplication>

namespace prismela {

// The application object. An exception that escapes an event handler ends
// that handler only: its message is shown in the error box and the program
// goes on with the next event.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace prismela
