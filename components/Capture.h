#pragma once
#include <QImage>

namespace prismela {

// A screen's surface as printing and the clipboard take it: the pixels,
// viewed in place from the top-left corner, and the bottom rows that each
// leaves out (printing drops them, the clipboard keeps them white).
struct Capture {
    QImage surface;
    int rowsDroppedByPrinting = 0;
    int rowsBlankOnClipboard = 0;
};

}  // namespace prismela
