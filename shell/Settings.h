#pragma once
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace prismela {

// Where the settings come from, the weakest first.
struct SettingsSources {
    QStringList systemFiles;              // the first of them wins
    QString userFile;                     // empty: none read
    QMap<QString, QString> commandLine;   // the options, by key, already checked
};

// The system's files in each folder of XDG_CONFIG_DIRS (/etc/xdg when it is
// unset), the user's in XDG_CONFIG_HOME (~/.config), unless `userSettings`
// is false.
SettingsSources standardSources(bool userSettings, const QMap<QString, QString>& commandLine);

// The value of every key once the sources are laid over each other: the
// command line over the user's file over the system's files. A key that a
// system file locks keeps the system's value (or the default), whatever the
// user's file or the command line say, with a warning.
class Settings {
public:
    Settings();  // every key at its default
    explicit Settings(const SettingsSources& sources);

    QString value(const QString& key) const { return m_values.value(key); }
    bool flag(const QString& key) const { return value(key) == QLatin1String("true"); }
    int number(const QString& key) const { return value(key).toInt(); }
    bool locked(const QString& key) const { return m_locked.contains(key); }
    // In French, one a line, for standard error.
    const QStringList& warnings() const { return m_warnings; }

private:
    QMap<QString, QString> m_values;
    QSet<QString> m_locked;
    QStringList m_warnings;
};

}  // namespace prismela
