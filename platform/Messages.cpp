/*
 * Turns exceptions into text for the pupil and shows texts in modal Qt boxes, whose exec() returns
 * once the box is closed.
 */
#include "platform/Messages.h"

#include <QMessageBox>

namespace prismela {

EPlatformError::EPlatformError(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

QString messageOf(const std::exception& error)
{
    // Cast as a pointer, an error of another type gives null instead of throwing std::bad_cast.
    const auto* platformError = dynamic_cast<const EPlatformError*>(&error);
    return platformError ? platformError->message() : QString::fromUtf8(error.what());
}

void QtMessageBox::show(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title(), text, QMessageBox::Ok);
    box.exec();
}

void QtErrorBox::show(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Prismela"), text, QMessageBox::Ok);
    box.exec();
}

}  // namespace prismela
