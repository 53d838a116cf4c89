#pragma once
#include <QFile>

namespace prismela {

// Opens `file` for reading, but only when its name is that of a regular file:
// a pipe, a device or a socket could keep the window waiting for ever, or
// pour out bytes without end. Raises EPlatformError naming the file when it is
// one of those or a folder; false when it cannot be opened (no such file, no
// right to read it), for the caller to say so in its own words.
bool openRegularFile(QFile& file);

// The whole of an open file, refused before anything is read when it holds
// more than `limit` bytes (EPlatformError saying that the file is too large).
QByteArray readCapped(QFile& file, qint64 limit);

}  // namespace prismela
