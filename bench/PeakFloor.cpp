// A main window of plain widgets, as many as the first argument says, shown
// to its first paint; then its peak resident set.
#include "FirstPaint.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const int widgets = argc > 1 ? std::atoi(argv[1]) : 1;
    QApplication app(argc, argv);
    const auto window = prismela::bench::floorWindow(widgets);
    if (!prismela::bench::showUntilPainted(*window, prismela::bench::lastPlainWidget(*window)))
        return 1;
    std::printf("%ld\n", prismela::bench::peakResidentKiB());
    return 0;
}
