#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

namespace prismela {

// One window per desktop session, the freedesktop way: the first start owns
// the name io.github.prismela.prismela on the session bus and answers
// org.freedesktop.Application there; a later start hands its file to it and
// ends. Without a session bus, or with no answer in time, each start is on
// its own.
class SingleWindow final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    enum class Start {
        Owner,      // this start has the window; requests reach `received`
        HandedOver, // the running window has it: this start ends
        Alone,      // no bus, or no answer: this start goes on by itself
    };
    // `file`, made absolute, goes to the running window when there is one.
    Start start(const QString& file);

    // A later start's request: its file, or empty for the window alone.
    std::function<void(const QString& file)> received;

public slots:
    void Activate(const QVariantMap& platformData);
    void Open(const QStringList& uris, const QVariantMap& platformData);
    void ActivateAction(const QString& name, const QVariantList& parameter, const QVariantMap& platformData);

private:
    // Answered at once, acted on from the event loop: a question the window
    // asks must not keep the other start waiting.
    void later(const QString& file);
};

}  // namespace prismela
