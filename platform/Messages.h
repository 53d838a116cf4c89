#pragma once
#include <QString>

#include <functional>
#include <stdexcept>

namespace prismela {

// An error raised by the platform layer (a picture that cannot be read, a
// printer that refuses): it ends the running handler and reaches the pupil
// through the application's error box.
class EPlatformError : public std::runtime_error {
public:
    explicit EPlatformError(const QString& message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The application's title: it labels the message boxes once start-up has set
// it. Kept apart from Qt's display name, which Qt would add to every caption.
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

// The plain message box with one OK button.
void ShowMessage(const QString& text);
// The application's standard error box, titled with the program's name.
void ShowError(const QString& text);
// The same box with an error's message.
void ShowError(const std::exception& error);

// Where messages go instead of a modal box: tests record them.
using MessageSink = std::function<void(const QString&)>;
void setMessageSink(MessageSink sink);
void setErrorSink(MessageSink sink);

}  // namespace prismela
