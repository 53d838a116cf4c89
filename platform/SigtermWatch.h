#pragma once
#include <QObject>

class QSocketNotifier;

namespace prismela {

// SIGTERM heard in the message loop rather than in the signal handler, so
// that the program ends as after a quit: windows destroyed, nothing left
// behind. The handler only writes a byte to a pipe that a notifier watches.
class SigtermWatch : public QObject {
    Q_OBJECT
public:
    explicit SigtermWatch(QObject* parent = nullptr);
    ~SigtermWatch() override;

    bool received() const { return m_received; }

signals:
    void terminationRequested();

private:
    void drain();

    QSocketNotifier* m_notifier = nullptr;
    bool m_received = false;
};

}  // namespace prismela
