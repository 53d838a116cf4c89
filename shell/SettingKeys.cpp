/*
 * Holds the table of settings, where each entry joins a name and a default with its French texts
 * and a predicate that judges a value as text. The predicates and the two builders at the top
 * serve to fill it. The table is built on first use and not changed afterwards, so the pointers
 * findSettingKey returns stay good until the program ends. Defaults do not pass through the
 * predicates: an empty one stands for no value, though the folder predicate would refuse it.
 */
#include "shell/SettingKeys.h"

#include "core/ValueDisplay.h"
#include "platform/DisplayScale.h"

#include <QDir>
#include <QFileInfo>
#include <QKeySequence>

#include <algorithm>

namespace prismela {

namespace {

// Exact, case included, because Settings::flag compares with "true" alone: "True" or "1" would
// otherwise be accepted and then count as false.
bool isBoolean(const QString& value)
{
    return value == QLatin1String("true") || value == QLatin1String("false");
}

// Both ends belong to the range, and they are captured by value because the predicate outlives
// this call. With 1 and 7, "7" passes while "8", "+7", " 7" and "x" are refused.
std::function<bool(const QString&)> wholeNumberFrom(int lowest, int highest)
{
    return [lowest, highest](const QString& value) {
        bool whole = false;
        const int number = value.toInt(&whole);
        // toInt by itself takes surrounding spaces and a plus sign, so both are ruled out here.
        return whole && value.trimmed() == value && !value.startsWith(QLatin1Char('+')) && number >= lowest &&
               number <= highest;
    };
}

// A folder named from the root that exists now: a relative one would depend
// on where the program was started from.
bool isFolder(const QString& value)
{
    // A symbolic link to a folder counts, since isDir follows it. The answer holds for the moment
    // of the check; the folder can disappear later.
    return QDir::isAbsolutePath(value) && QFileInfo(value).isDir();
}

// One key chord, as Qt writes it: "Ctrl+Alt+Shift+F12".
bool isOneChord(const QString& value)
{
    const QKeySequence keys = QKeySequence::fromString(value, QKeySequence::PortableText);
    // The count refuses "Ctrl+A, Ctrl+B", and an empty text before keys[0] is read. Writing the
    // chord back must give the same text, so "ctrl+shift+f12" passes but "Shift+Ctrl+F12" does
    // not, as Qt writes Ctrl first.
    return keys.count() == 1 && keys[0].key() != Qt::Key_unknown &&
           keys.toString(QKeySequence::PortableText).compare(value, Qt::CaseInsensitive) == 0;
}

// Spaces inside a name are kept, those at its ends refused, as are control characters such as a
// tab. Whether a screen of that name exists is not judged here.
bool isName(const QString& value)
{
    return !value.isEmpty() && value.trimmed() == value &&
           std::none_of(value.begin(), value.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// The values follow the order of SettingKey's fields, so a field inserted in the middle shifts
// this entry, the one in folder and those written out in the table.
SettingKey flag(const char* name, const char* fallback, const QString& help)
{
    return {QLatin1String(name), QLatin1String(fallback), QStringLiteral("true ou false"),
            QStringLiteral("[true|false]"), help, true, isBoolean};
}

SettingKey folder(const char* name, const QString& help)
{
    return {QLatin1String(name), QString(), QStringLiteral("un dossier existant, en chemin absolu"),
            QStringLiteral("DOSSIER"), help, false, isFolder};
}

}  // namespace

const std::vector<SettingKey>& settingKeys()
{
    // An entry here is enough for Settings to start from its default and for the settings files to
    // accept the key; the code that acts on it asks for it by name.
    static const std::vector<SettingKey> keys = {
        {QStringLiteral("zoom"), QString(), zoomValuesText(), QStringLiteral("N|auto"),
         QStringLiteral("agrandit chaque fenêtre N fois (de 1 à 4, par demis), ou autant que l'écran le permet"),
         false, [](const QString& value) { return readZoom(value).has_value(); }},
        flag("fullscreen", "false", QStringLiteral("plein écran ; F11 en sort et y revient")),
        {QStringLiteral("start-screen"), QStringLiteral("1"), QStringLiteral("un écran de 1 à 7"), QStringLiteral("N"),
         QStringLiteral("l'écran montré au départ, de 1 à 7"), false, wholeNumberFrom(1, 7)},
        {QStringLiteral("monitor"), QString(), QStringLiteral("le nom ou le numéro d'un écran"),
         QStringLiteral("NOM|N"), QStringLiteral("l'écran où la fenêtre s'ouvre, par son nom ou son numéro"), false,
         isName},
        {QStringLiteral("values"), QStringLiteral("percent"), QStringLiteral("percent, byte ou hex"),
         QStringLiteral("percent|byte|hex"),
         QStringLiteral("les valeurs en pourcentages, de 0 à 255 ou en hexadécimal ; Ctrl+D passe de l'un à l'autre"),
         false, [](const QString& value) { return parseValueDisplay(value.toStdString()).has_value(); }},
        flag("allow-print", "true", QStringLiteral("permet d'imprimer")),
        {QStringLiteral("print-delay"), QStringLiteral("0"), QStringLiteral("un nombre de secondes de 0 à 3600"),
         QStringLiteral("SECONDES"), QStringLiteral("le temps à attendre entre deux impressions"), false,
         wholeNumberFrom(0, 3600)},
        flag("allow-save", "true", QStringLiteral("permet d'enregistrer le coloriage (Ctrl+S)")),
        flag("allow-open", "true", QStringLiteral("permet d'ouvrir une image")),
        flag("allow-quit", "true", QStringLiteral("permet de quitter")),
        {QStringLiteral("teacher-key"), QString(), QStringLiteral("une combinaison de touches comme Ctrl+Shift+F12"),
         QStringLiteral("TOUCHES"), QStringLiteral("la combinaison de l'enseignant, qui quitte toujours"), false,
         isOneChord},
        flag("single-window", "false", QStringLiteral("une seule fenêtre par session")),
        folder("pictures", QStringLiteral("le dossier où s'ouvre le choix d'une image")),
        folder("save-folder", QStringLiteral("le dossier proposé pour enregistrer le coloriage")),
    };
    return keys;
}

const SettingKey* findSettingKey(const QString& name)
{
    const auto& keys = settingKeys();
    // Names match exactly, case included; a linear search is enough for so short a table.
    const auto found = std::find_if(keys.begin(), keys.end(), [&name](const SettingKey& key) { return key.name == name; });
    return found == keys.end() ? nullptr : &*found;
}

}  // namespace prismela
