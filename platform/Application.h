#pragma once
#include <QApplication>

namespace prismela {

// The application object. Its last-resort catch shows an error that no
// handler stopped, and the program goes on with the next event.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace prismela
