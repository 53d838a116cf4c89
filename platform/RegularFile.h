#pragma once
#include <QByteArray>
#include <QString>

namespace prismela {

// Why a file could not be read whole, for the caller to say in its own words.
enum class ReadFailure {
    None,
    Missing,     // no such file (or a link to nothing)
    Denied,      // no right to read it
    Unreadable,  // opened, but reading it failed
};

struct WholeFile {
    QByteArray bytes;
    ReadFailure failure = ReadFailure::None;
};

// The whole of a file, read once, but only when its name is that of a
// regular file: a pipe, a device or a socket could keep the window waiting
// for ever, or pour out bytes without end. The opened file is checked again,
// so that nothing swapped in under the name meanwhile is read. Raises
// EPlatformError naming the file when it is one of those or a folder, or
// when it holds more than `limit` bytes (refused before anything is read).
WholeFile readRegularFile(const QString& path, qint64 limit);

}  // namespace prismela
