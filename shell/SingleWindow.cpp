/*
 * Claims a name on the session bus so that one process answers for the program, and turns a later
 * start into a D-Bus call to that process. start() exports the object, claims the name and, if
 * refused, calls the owner through handOver(). In the owner, the three slots all end in later(),
 * which passes a path or an empty string to `received`.
 */
#include "shell/SingleWindow.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

namespace prismela {

namespace {

const QString kName = QStringLiteral("io.github.prismela.prismela");
const QString kPath = QStringLiteral("/io/github/prismela/prismela");
const QString kInterface = QStringLiteral("org.freedesktop.Application");
// A window that does not answer within this time is taken for gone.
constexpr int kAnswerWait = 2000;

bool handOver(QDBusConnection& bus, const QString& file)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kName, kPath, kInterface,
                                                       file.isEmpty() ? QStringLiteral("Activate") : QStringLiteral("Open"));
    if (file.isEmpty())
        call << QVariantMap();
    else
        call << QStringList{QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toString()} << QVariantMap();
    // A timeout or a D-Bus error comes back as an error message, so both count as no answer.
    return bus.call(call, QDBus::Block, kAnswerWait).type() == QDBusMessage::ReplyMessage;
}

}  // namespace

SingleWindow::Start SingleWindow::start(const QString& file)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return Start::Alone;
    // The object first, so that a request arriving with the name finds it.
    bus.registerObject(kPath, this, QDBusConnection::ExportAllSlots);
    // Without queueing, a refused claim cannot turn into ownership later, when the first window
    // ends.
    const auto claimed = bus.interface()->registerService(kName, QDBusConnectionInterface::DontQueueService,
                                                          QDBusConnectionInterface::DontAllowReplacement);
    if (claimed.isValid() && claimed.value() == QDBusConnectionInterface::ServiceRegistered)
        return Start::Owner;
    bus.unregisterObject(kPath);
    return handOver(bus, file) ? Start::HandedOver : Start::Alone;
}

void SingleWindow::Activate(const QVariantMap&)
{
    later(QString());
}

void SingleWindow::Open(const QStringList& uris, const QVariantMap&)
{
    // One picture at a time: the first local file.
    for (const QString& uri : uris) {
        const QUrl url(uri);
        if (url.isLocalFile()) {
            later(url.toLocalFile());
            return;
        }
    }
    // An empty list or one with only remote addresses still counts as a plain activation.
    later(QString());
}

void SingleWindow::ActivateAction(const QString&, const QVariantList&, const QVariantMap&)
{
    later(QString());
}

void SingleWindow::later(const QString& file)
{
    // The path is captured by copy, since the reference is gone when the timer fires; `received`
    // is looked up only then.
    QTimer::singleShot(0, this, [this, file] {
        if (received)
            received(file);
    });
}

}  // namespace prismela
