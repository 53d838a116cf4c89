#include "Messages.h"

#include <QApplication>
#include <QMessageBox>

namespace prismela {

namespace {

MessageSink& messageSink()
{
    static MessageSink sink;
    return sink;
}

MessageSink& errorSink()
{
    static MessageSink sink;
    return sink;
}

QString& applicationTitle()
{
    static QString title;
    return title;
}

}  // namespace

QString ApplicationTitle()
{
    return applicationTitle();
}

void SetApplicationTitle(const QString& title)
{
    applicationTitle() = title;
}

EPlatformError::EPlatformError(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

void ShowMessage(const QString& text)
{
    if (messageSink()) {
        messageSink()(text);
        return;
    }
    // The title is the application's, as set at start-up (empty before).
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok);
    box.exec();
}

void ShowError(const QString& text)
{
    if (errorSink()) {
        errorSink()(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Prismela"), text, QMessageBox::Ok);
    box.exec();
}

void ShowError(const std::exception& error)
{
    const auto* platformError = dynamic_cast<const EPlatformError*>(&error);
    ShowError(platformError ? platformError->message() : QString::fromUtf8(error.what()));
}

void setMessageSink(MessageSink sink)
{
    messageSink() = std::move(sink);
}

void setErrorSink(MessageSink sink)
{
    errorSink() = std::move(sink);
}

}  // namespace prismela
