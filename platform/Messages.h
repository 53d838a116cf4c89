#pragma once
#include <QString>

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

// What the error box says of an error: a platform error's French message as
// it was written, any other error's own words.
QString messageOf(const std::exception& error);

// The plain message box with one OK button. It carries the application's
// title, which start-up sets: a box shown before is untitled. Kept apart from
// Qt's display name, which Qt would add to every caption.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(const QString& text) = 0;

    void setTitle(const QString& title) { m_title = title; }
    const QString& title() const { return m_title; }

private:
    QString m_title;
};

// The application's standard error box, titled with the program's name.
class ErrorBox {
public:
    virtual ~ErrorBox() = default;
    virtual void show(const QString& text) = 0;
};

// Both boxes as Qt's modal message boxes.
class QtMessageBox final : public MessageBox {
public:
    void show(const QString& text) override;
};

class QtErrorBox final : public ErrorBox {
public:
    void show(const QString& text) override;
};

}  // namespace prismela
