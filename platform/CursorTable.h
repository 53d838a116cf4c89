#pragma once
#include <QCursor>

namespace prismela {

// The screen's table of cursors by number. 0 is the default arrow; the main
// window installs 6 (four-headed arrow) and 7 (brush) from the resources.
namespace CursorTable {
void install(int number, const QCursor& cursor);
bool has(int number);
QCursor cursor(int number);  // the arrow for a number not installed
void clear();
}  // namespace CursorTable

}  // namespace prismela
