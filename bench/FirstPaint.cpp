#include "FirstPaint.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFile>

namespace prismela::bench {

namespace {

// Notes the first paint that reaches the widget it watches.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& watched) : m_watched(watched) { watched.installEventFilter(this); }
    ~PaintWatch() override { m_watched.removeEventFilter(this); }
    bool painted() const { return m_painted; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_painted = m_painted || event->type() == QEvent::Paint;
        return false;
    }

private:
    QWidget& m_watched;
    bool m_painted = false;
};

}  // namespace

bool showUntilPainted(QWidget& window, QWidget& watched)
{
    const PaintWatch watch(watched);
    window.show();
    // The paint is delivered inside processEvents: once it is seen, it is done.
    const QDeadlineTimer deadline(5000);
    while (!watch.painted() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return watch.painted();
}

std::unique_ptr<QMainWindow> floorWindow(int widgetCount)
{
    auto window = std::make_unique<QMainWindow>();
    window->resize(632, 453);
    auto* central = new QWidget;
    window->setCentralWidget(central);
    constexpr int kColumns = 40;
    for (int i = 1; i < widgetCount; ++i) {
        auto* plain = new QWidget(central);
        plain->setObjectName(QStringLiteral("plain"));
        plain->setGeometry(i % kColumns * 15, i / kColumns * 15, 14, 14);
    }
    return window;
}

QWidget& lastPlainWidget(QMainWindow& window)
{
    const QList<QWidget*> plain = window.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return plain.isEmpty() ? *window.centralWidget() : *plain.back();
}

long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

}  // namespace prismela::bench
