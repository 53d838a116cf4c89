/*
 * Reads one settings file and sorts it into values, their origins, locked keys and warnings. A
 * missing file gives an empty result in silence; another failure to read gives a warning and no
 * values. Text that could be read is parsed, then FileChecker drops each entry it cannot use with
 * a warning and goes on, so one mistake does not cost the other settings. The values handed back
 * have passed their key's own predicate.
 */
#include "shell/SettingsFile.h"

#include "core/IniText.h"
#include "platform/Messages.h"
#include "platform/RegularFile.h"
#include "shell/SettingKeys.h"

#include <QFile>
#include <QFileInfo>

namespace prismela {

namespace {

// A settings file is a few hundred bytes; more is no settings file.
constexpr qint64 kLargestFile = 1024 * 1024;

// Lives for a single check: it refers to the caller's path and result without copying them, so
// both must outlive it.
class FileChecker {
public:
    FileChecker(const QString& path, bool system, SettingsFileRead& read)
        : m_path(path), m_system(system), m_read(read)
    {
    }

    void check(const IniText& text)
    {
        for (const IniFault& fault : text.faults)
            warn(fault.line, QStringLiteral("ligne incomprise « %1 », ignorée.").arg(QString::fromStdString(fault.text)));
        for (const IniEntry& entry : text.entries)
            checkEntry(entry);
    }

private:
    void warn(int line, const QString& what)
    {
        m_read.warnings << QStringLiteral("prismela : %1, ligne %2 : %3").arg(m_path).arg(line).arg(what);
    }

    void checkEntry(const IniEntry& entry)
    {
        const QString name = QString::fromStdString(entry.key);
        const QString value = QString::fromStdString(entry.value);
        if (entry.group != "General") {
            warn(entry.line, QStringLiteral("la clé « %1 » est hors du groupe [General], ignorée.").arg(name));
            return;
        }
        // Looked for before the table, which has no entry for it and would have it reported as
        // unknown.
        if (name == kLockedKey) {
            checkLocked(entry.line, value);
            return;
        }
        const SettingKey* key = findSettingKey(name);
        if (!key) {
            warn(entry.line, QStringLiteral("clé inconnue « %1 », ignorée.").arg(name));
            return;
        }
        // A refused value is not stored, so the key keeps what a weaker source or the default gave
        // it.
        if (!key->accepts(value)) {
            warn(entry.line, QStringLiteral("valeur incorrecte pour « %1 » : « %2 » (%3), ignorée.")
                                 .arg(name, value, key->values));
            return;
        }
        // The two maps are filled together so that Settings can name the file and line of a value
        // it refuses. Should a key come twice, the later entry replaces both.
        m_read.values.insert(name, value);
        m_read.origins.insert(name, {m_path, entry.line});
    }

    void checkLocked(int line, const QString& list)
    {
        if (!m_system) {
            warn(line, QStringLiteral("« locked » ne compte que dans les fichiers du système, ignoré."));
            return;
        }
        // "zoom, colour,,values" locks zoom and values, warns about colour and passes over the
        // empty piece. A key can be locked without a value in any file; it then keeps its default.
        for (const QString& word : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString name = word.trimmed();
            if (findSettingKey(name))
                m_read.locked << name;
            else
                warn(line, QStringLiteral("clé inconnue « %1 » dans « locked », ignorée.").arg(name));
        }
    }

    const QString& m_path;
    bool m_system;
    SettingsFileRead& m_read;
};

}  // namespace

SettingsFileRead readSettingsFile(const QString& path, bool system)
{
    SettingsFileRead read;
    if (!QFileInfo::exists(path))
        return read;
    WholeFile file;
    try {
        file = readRegularFile(path, kLargestFile);
    } catch (const EPlatformError& error) {
        read.warnings << QStringLiteral("prismela : %1, ignoré.").arg(error.message());
        return read;
    }
    // An unreadable file counts as none.
    if (file.failure != ReadFailure::None) {
        // The file can vanish between the test above and the reading, which is as silent as never
        // having been there.
        if (file.failure != ReadFailure::Missing)
            read.warnings << QStringLiteral("prismela : %1 ne peut pas être lu, ignoré.").arg(path);
        return read;
    }
    const QByteArray& bytes = file.bytes;
    FileChecker(path, system, read).check(parseIni(bytes.toStdString()));
    return read;
}

}  // namespace prismela
