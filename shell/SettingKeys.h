#pragma once
#include <QString>

#include <functional>
#include <vector>

namespace prismela {

// One key of the settings files, which is also the command-line option of
// the same name taking the same values: the one place that knows what a key
// accepts, so that a file and the command line judge a value alike.
struct SettingKey {
    QString name;
    QString fallback;     // the value with no setting, as text; empty for none
    QString values;       // what it takes, in French, for the warnings
    QString placeholder;  // the value in --help: "N|auto", "DOSSIER"
    QString help;         // what it does, in French, for --help
    bool boolean = false; // "true" or "false"; alone on the command line, true
    std::function<bool(const QString&)> accepts;
};

// Every key, in the order the help and the tables give them.
const std::vector<SettingKey>& settingKeys();
// The key of that name; none for a name no key has.
const SettingKey* findSettingKey(const QString& name);

// The key that lists the locked keys, read in the system's files only.
inline const QString kLockedKey = QStringLiteral("locked");

}  // namespace prismela
