#pragma once
#include <QMap>
#include <QString>
#include <QStringList>

namespace prismela {

// Where a value of a file was read, for the warnings.
struct SettingOrigin {
    QString file;
    int line = 0;
};

// What one settings file says, checked key by key against the key table.
struct SettingsFileRead {
    QMap<QString, QString> values;         // the good values, by key; the last line wins
    QMap<QString, SettingOrigin> origins;  // the line of each of them
    QStringList locked;                    // the keys its "locked" line names
    QStringList warnings;                  // in French, each naming the file and the line
};

// Reads a settings file, which the program never writes. A missing file
// reads as an empty one, and so does one that cannot be read (with a
// warning); a bad line, an unknown key or a bad value is left out with a
// warning. "locked" counts only in the system's files (`system`).
SettingsFileRead readSettingsFile(const QString& path, bool system);

}  // namespace prismela
