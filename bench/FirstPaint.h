#pragma once
// Start-up as the pupil sees it: a window built, shown and painted once.
#include <QMainWindow>

#include <memory>

namespace prismela::bench {

// Shows `window` and processes events until `watched` (the window itself or
// one of its children) has received its first paint. False if no paint came
// within a few seconds.
bool showUntilPainted(QWidget& window, QWidget& watched);

// The floor of start-up: a main window of plain widgets, `widgetCount` in all
// (the central widget counts), laid out side by side so that every one is shown.
std::unique_ptr<QMainWindow> floorWindow(int widgetCount);

// The widget the floor window paints last, the one to watch.
QWidget& lastPlainWidget(QMainWindow& window);

// The same window built of Qt's own widgets alone: for each widget of
// `model`, one of the nearest Qt class under the same parent, with its
// geometry, visibility, explicit font and palette, text, icon and range.
// What start-up costs beyond it is what the program itself adds.
std::unique_ptr<QWidget> qtReplica(const QWidget& model);

// The widget the replica paints last, the one to watch.
QWidget& lastReplicaWidget(QWidget& replica);

// The peak resident set of this process so far, in KiB, from /proc/self/status.
long peakResidentKiB();

}  // namespace prismela::bench
