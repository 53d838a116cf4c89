#pragma once
#include <QCursor>

#include <map>

namespace prismela {

// The screen's table of cursors by number. 0 is the default arrow; the main
// window installs 6 (four-headed arrow) and 7 (brush) from the resources.
class CursorTable {
public:
    void install(int number, const QCursor& cursor);
    bool has(int number) const;
    QCursor cursor(int number) const;  // the arrow for a number not installed

private:
    std::map<int, QCursor> m_cursors;
};

}  // namespace prismela
