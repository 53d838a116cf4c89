#pragma once
// Start-up as the pupil sees it: a window built, shown and painted once.
#include <QWidget>

#include <memory>

namespace prismela::bench {

// Notes the first paint that reaches the widget it watches.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& watched);
    ~PaintWatch() override;
    bool painted() const { return m_painted; }

protected:
    bool eventFilter(QObject*, QEvent* event) override;

private:
    QWidget& m_watched;
    bool m_painted = false;
};

// Shows `window` and processes events until `watched` (the window itself or
// one of its children) has received its first paint. False if no paint came
// within a few seconds.
bool showUntilPainted(QWidget& window, QWidget& watched);

// The same window built of Qt's own widgets alone: for each widget of
// `model`, one of the nearest Qt class under the same parent, with its
// geometry, visibility, explicit font and palette, text, icon and range.
// What start-up costs beyond it is what the program itself adds.
std::unique_ptr<QWidget> qtReplica(const QWidget& model);

// The widget the replica paints last, the one to watch.
QWidget& lastReplicaWidget(QWidget& replica);

// The Qt classes of `model`'s replica and how many of each, as
// "QLabel=12,QScrollBar=3": what the start-up floor builds.
QString qtKinds(const QWidget& model);

// The peak resident set of this process so far, in KiB, from /proc/self/status.
long peakResidentKiB();

}  // namespace prismela::bench
