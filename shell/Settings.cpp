/*
 * Lists the settings files and lays their values over one another. Construction starts from the
 * defaults and takes in the system files, gathering their locks, then the user's file and last the
 * command line. The last two are checked against the locks, so every system file must be read
 * before them. A refused value does not stop the construction: it becomes a warning.
 */
#include "shell/Settings.h"

#include "shell/SettingKeys.h"
#include "shell/SettingsFile.h"

#include <QDir>

namespace prismela {

namespace {

const QString kFileInFolder = QStringLiteral("/prismela/prismela.conf");

// A folder of the XDG variables counts only when it is named from the root.
QString absoluteOr(const QString& folder, const QString& otherwise)
{
    return QDir::isAbsolutePath(folder) ? folder : otherwise;
}

}  // namespace

SettingsSources standardSources(bool userSettings, const QMap<QString, QString>& commandLine)
{
    SettingsSources sources;
    const QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    // Empty and relative pieces drop out: "/a::b:/c" gives the files under /a and /c, in that
    // order.
    for (const QString& folder : (dirs.isEmpty() ? QStringLiteral("/etc/xdg") : dirs).split(QLatin1Char(':')))
        if (QDir::isAbsolutePath(folder))
            sources.systemFiles << folder + kFileInFolder;
    if (userSettings)
        sources.userFile =
            absoluteOr(qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath() + QStringLiteral("/.config")) +
            kFileInFolder;
    sources.commandLine = commandLine;
    return sources;
}

Settings::Settings()
{
    for (const SettingKey& key : settingKeys())
        m_values.insert(key.name, key.fallback);
}

Settings::Settings(const SettingsSources& sources) : Settings()
{
    // The first system folder wins: read the last first, so that each
    // earlier one lays its values over.
    for (auto file = sources.systemFiles.crbegin(); file != sources.systemFiles.crend(); ++file) {
        // With /a listed before /b, the values of /b go in first and those of /a replace them.
        // Locks add up instead: a key locked in /b stays locked even when /a gives its value.
        const SettingsFileRead read = readSettingsFile(*file, true);
        m_warnings += read.warnings;
        m_values.insert(read.values);
        m_locked.unite(QSet<QString>(read.locked.begin(), read.locked.end()));
    }
    const auto layOver = [this](const QMap<QString, QString>& values, const auto& describe) {
        for (auto value = values.begin(); value != values.end(); ++value) {
            if (!m_locked.contains(value.key())) {
                m_values.insert(value.key(), value.value());
                continue;
            }
            // The value already in m_values stands. The explanation comes from a function because
            // only a refused value needs one.
            m_warnings << QStringLiteral("prismela : le réglage « %1 » est verrouillé par l'administrateur ; %2")
                              .arg(value.key(), describe(value.key()));
        }
    };
    if (!sources.userFile.isEmpty()) {
        const SettingsFileRead read = readSettingsFile(sources.userFile, false);
        m_warnings += read.warnings;
        layOver(read.values, [&read](const QString& key) {
            // Present for every key in read.values, as the reader fills both maps together.
            const SettingOrigin origin = read.origins.value(key);
            return QStringLiteral("la valeur de %1, ligne %2, est ignorée.").arg(origin.file).arg(origin.line);
        });
    }
    layOver(sources.commandLine, [](const QString& key) { return QStringLiteral("l'option --%1 est ignorée.").arg(key); });
}

}  // namespace prismela
