#pragma once
#include "platform/Services.h"
#include "shell/Settings.h"

#include <QString>

#include <memory>

class QScreen;

namespace prismela {

class Kiosk;
class TForm1;

// The settings a school chose, put in place on the main window: the actions
// it switched off, the wait between prints, the screen it starts on, the
// monitor, full screen and quitting, and the pictures given to the program.
class Deployment {
public:
    Deployment(Settings settings, Services services);
    ~Deployment();

    // Before the window is first shown.
    void prepare(TForm1& window);
    // Once it is shown: the start screen, then `file` on the paint screen.
    void shown(TForm1& window, const QString& file);
    // A second start handed the window on: to the front, with its file if any.
    void received(const QString& file);

private:
    void open(const QString& file);
    QScreen* chosenMonitor() const;

    Settings m_settings;
    Services m_services;
    std::unique_ptr<Kiosk> m_kiosk;
    TForm1* m_window = nullptr;   // once shown
    QString m_pending;            // a file received before that
};

}  // namespace prismela
