#pragma once
#include "CursorTable.h"
#include "FileDialog.h"
#include "Messages.h"
#include "TickSource.h"

namespace prismela {

// What the program asks of the system, built once by start-up and handed to
// the main window, to the screens through their context and to output. The
// error box also goes to the application, whose catch shows a handler's error.
struct Services {
    MessageBox& messages;
    ErrorBox& errors;
    FileDialog& files;
    TickSource& ticks;
    CursorTable& cursors;
};

// The real services of the running program: Qt's boxes and dialogs, the
// system's clock.
class PlatformServices {
public:
    PlatformServices() = default;
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    Services services() { return {m_messages, m_errors, m_files, m_ticks, m_cursors}; }

private:
    QtMessageBox m_messages;
    QtErrorBox m_errors;
    QtFileDialog m_files;
    SteadyTicks m_ticks;
    CursorTable m_cursors;
};

}  // namespace prismela
