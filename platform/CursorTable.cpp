/*
 * Stores cursors by number; a later install replaces the earlier one.
 */
#include "platform/CursorTable.h"

namespace prismela {

void CursorTable::install(int number, const QCursor& cursor)
{
    m_cursors[number] = cursor;
}

bool CursorTable::has(int number) const
{
    // Without an entry, cursor(0) still answers the arrow.
    return number == 0 || m_cursors.count(number) != 0;
}

QCursor CursorTable::cursor(int number) const
{
    const auto it = m_cursors.find(number);
    return it == m_cursors.end() ? QCursor(Qt::ArrowCursor) : it->second;
}

}  // namespace prismela
