#include "CursorTable.h"

#include <map>

namespace prismela::CursorTable {

namespace {

std::map<int, QCursor>& table()
{
    static std::map<int, QCursor> t;
    return t;
}

}  // namespace

void install(int number, const QCursor& c)
{
    table()[number] = c;
}

bool has(int number)
{
    return number == 0 || table().count(number) != 0;
}

QCursor cursor(int number)
{
    const auto it = table().find(number);
    return it == table().end() ? QCursor(Qt::ArrowCursor) : it->second;
}

void clear()
{
    table().clear();
}

}  // namespace prismela::CursorTable
