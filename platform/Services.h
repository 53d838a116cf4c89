#pragma once
#include "platform/CursorTable.h"
#include "platform/FileDialog.h"
#include "platform/Messages.h"
#include "platform/TickSource.h"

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

// One service of each kind, owned together and handed out as the program's.
template <class Messages, class Errors, class Files, class Ticks>
struct OwnedServices {
    OwnedServices() = default;
    OwnedServices(const OwnedServices&) = delete;
    OwnedServices& operator=(const OwnedServices&) = delete;

    Services services() { return {messages, errors, files, ticks, cursors}; }

    Messages messages;
    Errors errors;
    Files files;
    Ticks ticks;
    CursorTable cursors;
};

// The real services of the running program: Qt's boxes and dialog, the
// system's clock.
using PlatformServices = OwnedServices<QtMessageBox, QtErrorBox, QtFileDialog, SteadyTicks>;

}  // namespace prismela
