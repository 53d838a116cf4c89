/*
 * Turns the words typed after the program's name into a LaunchRequest, and prepares the separate
 * argument list that Qt receives. The words first pass through a step that gives boolean settings
 * an explicit value, then through QCommandLineParser, whose options come partly from the table of
 * setting keys. That same table checks the values and fills the help text, so a key added there
 * appears in all these places. The first fault found ends the reading with a refusal that carries
 * a French message. The list for Qt is built from the raw argv, independently of the parser.
 */
#include "shell/CommandLine.h"

#include "platform/DisplayScale.h"
#include "shell/SettingKeys.h"

#include <QCommandLineParser>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace prismela {

namespace {

// Qt's own options, read by the application object once it exists: the
// parser only has to know them, and which of them take a value.
const char* const kQtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                       "qmljsdebugger", "qwindowgeometry", "geometry", "qwindowicon",
                                       "icon", "qwindowtitle", "title", "session", "display", "name",
                                       "style", "stylesheet"};
const char* const kQtFlagOptions[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

bool takesValue(const QString& name)
{
    // Boolean settings count as taking a value too, because withBooleanValues has attached one
    // before the parser sees them.
    return findSettingKey(name) ||
           std::any_of(std::begin(kQtValueOptions), std::end(kQtValueOptions),
                       [&name](const char* known) { return name == QLatin1String(known); });
}

// The option's name in "-name", "--name" or "--name=value".
QString optionName(const QString& word)
{
    QString name = word.mid(word.startsWith(QLatin1String("--")) ? 2 : 1);
    // Without an equals sign indexOf gives -1, and left(-1) returns the whole string. "--zoom=2"
    // loses its dashes, then everything from the first equals sign, which leaves "zoom".
    return name.left(name.indexOf(QLatin1Char('=')));
}

// What the parser found wrong, told in French: an unknown option, a value
// missing after the last word, or a value given to an option that takes none.
QString parseFault(const QCommandLineParser& parser, const QStringList& arguments)
{
    // Unknown names come first because the parser reports them itself; the tests below deduce the
    // fault from the words alone.
    if (!parser.unknownOptionNames().isEmpty()) {
        // Told as it was typed, with its dashes.
        const QString unknown = parser.unknownOptionNames().first();
        // The search starts after the program's name and compares bare names, as the parser
        // reports them without dashes or value.
        const auto typed = std::find_if(arguments.begin() + 1, arguments.end(),
                                        [&unknown](const QString& word) { return optionName(word) == unknown; });
        return QStringLiteral("option inconnue : « %1 ».").arg(typed == arguments.end() ? unknown : *typed);
    }
    const QString& last = arguments.last();
    if (!last.contains(QLatin1Char('=')) && takesValue(optionName(last))) {
        // A setting can show its accepted values in the message; a Qt option has no such list, so
        // only the typed word is quoted.
        const SettingKey* key = findSettingKey(optionName(last));
        return key ? QStringLiteral("il manque la valeur de --%1 (%2).").arg(key->name, key->values)
                   : QStringLiteral("il manque la valeur de l'option « %1 ».").arg(last);
    }
    for (const QString& word : arguments.mid(1))
        if (word.startsWith(QLatin1Char('-')) && word.contains(QLatin1Char('=')) && !takesValue(optionName(word)))
            return QStringLiteral("l'option « %1 » ne prend pas de valeur.").arg(optionName(word));
    return QStringLiteral("options incorrectes.");
}

QCommandLineOption hidden(QCommandLineOption option)
{
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

LaunchRequest refused(const QString& why)
{
    // The other fields keep their defaults, and the program's name is put in front here, so
    // callers pass the reason alone.
    LaunchRequest request;
    request.action = LaunchRequest::Action::Refuse;
    request.error = QStringLiteral("prismela : ") + why;
    return request;
}

// A boolean option alone means true: "--fullscreen" becomes
// "--fullscreen=true", and "--fullscreen false" one word, so that the parser
// never takes the next option or the file for its value.
QStringList withBooleanValues(const QStringList& arguments)
{
    QStringList joined;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        // A lone "--" ends the options: it and the words after it are copied untouched, so a file
        // whose name looks like a boolean option remains a file.
        if (word == QLatin1String("--")) {
            joined += arguments.mid(i);
            break;
        }
        // Index 0 is the program's name, and a word with an equals sign already carries its value;
        // both go through unchanged.
        const SettingKey* key = i > 0 && word.startsWith(QLatin1Char('-')) && !word.contains(QLatin1Char('='))
                                    ? findSettingKey(optionName(word))
                                    : nullptr;
        if (!key || !key->boolean) {
            joined << word;
            continue;
        }
        // The next word is consumed only if the key accepts it as a value. In "--fullscreen
        // photo.png" the picture is left for the following turn and the option becomes
        // "--fullscreen=true".
        const bool valueFollows = i + 1 < arguments.size() && key->accepts(arguments[i + 1]);
        joined << word + QLatin1Char('=') + (valueFollows ? arguments[++i] : QStringLiteral("true"));
    }
    return joined;
}

// How many words a -style option spans from `word` ("-style fusion",
// "--style=fusion"); 0 when `word` is no such option.
int styleWords(const char* word)
{
    // Skips two dashes, one or none; a pointer that has not moved means the word has no dash and
    // is no option.
    const char* name = word + (std::strncmp(word, "--", 2) == 0 ? 2 : word[0] == '-' ? 1 : 0);
    if (name == word)
        return 0;
    if (std::strcmp(name, "style") == 0)
        return 2;
    // The equals sign is part of the comparison, so "-stylesheet" gives 0 and still reaches Qt.
    return std::strncmp(name, "style=", 6) == 0 ? 1 : 0;
}

}  // namespace

LaunchRequest parseCommandLine(const QStringList& typed)
{
    // Must precede the parsing: each setting is declared below with a value, so a bare boolean
    // would otherwise swallow the word after it.
    const QStringList arguments = withBooleanValues(typed);
    QCommandLineParser parser;
    // Qt's options are single words after one dash: "-platform", not "-p -l ...".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption noUserSettings(QStringLiteral("no-user-settings"));
    parser.addOptions({help, version, noUserSettings});
    for (const SettingKey& key : settingKeys())
        parser.addOption(QCommandLineOption(key.name, QString(), QStringLiteral("value")));
    for (const char* name : kQtValueOptions)
        parser.addOption(hidden(QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("value"))));
    for (const char* name : kQtFlagOptions)
        parser.addOption(hidden(QCommandLineOption(QLatin1String(name))));

    // parse() only reports failure, whereas process() would end the program itself and needs the
    // application object.
    if (!parser.parse(arguments))
        return refused(parseFault(parser, arguments));
    // The program's name is not among the positional arguments, so index 1 is the first word
    // beyond the single picture allowed.
    if (parser.positionalArguments().size() > 1)
        return refused(QStringLiteral("argument inattendu : « %1 ».").arg(parser.positionalArguments().at(1)));

    LaunchRequest request;
    // Help wins over version, and both win over a bad setting value, which is checked further
    // down. An unknown option or a second file has already been refused.
    if (parser.isSet(help)) {
        request.action = LaunchRequest::Action::Help;
        return request;
    }
    if (parser.isSet(version)) {
        request.action = LaunchRequest::Action::Version;
        return request;
    }
    for (const SettingKey& key : settingKeys()) {
        if (!parser.isSet(key.name))
            continue;
        // For an option given several times the parser returns the last value: "--zoom 1 --zoom 2"
        // is checked and stored as 2. Options not given stay out of the map.
        const QString value = parser.value(key.name);
        if (!key.accepts(value))
            return refused(QStringLiteral("valeur incorrecte pour --%1 : « %2 » (%3).").arg(key.name, value, key.values));
        request.settings.insert(key.name, value);
    }
    // When no zoom can be read, the request keeps its defaults, 0 and false.
    if (const auto zoom = readZoom(request.settings.value(QStringLiteral("zoom")))) {
        request.zoom = zoom->factor;
        request.zoomToFit = zoom->toFit;
    }
    request.userSettings = !parser.isSet(noUserSettings);
    // value(0) gives an empty string when no picture was named, where at(0) would be out of range.
    request.file = parser.positionalArguments().value(0);
    request.display = parser.value(QStringLiteral("display"));
    return request;
}

QString usageText()
{
    QString text = QStringLiteral(
        "Utilisation : prismela [options] [IMAGE]\n"
        "Prismela, la synthèse des couleurs en classe. IMAGE s'ouvre sur l'écran de coloriage.\n"
        "\n"
        "Options :\n"
        "  -h, --help                    affiche cette aide\n"
        "  -v, --version                 affiche la version et la licence\n"
        "  --no-user-settings            ignore le fichier de réglages de l'utilisateur\n");
    // Padding to 32 columns lines the help up with the fixed entries above; a longer entry is not
    // cut.
    for (const SettingKey& key : settingKeys())
        text += QStringLiteral("  --%1 %2").arg(key.name, key.placeholder).leftJustified(32) + key.help + QLatin1Char('\n');
    return text + QStringLiteral(
                      "\n"
                      "Les mêmes réglages se lisent dans /etc/xdg/prismela/prismela.conf et\n"
                      "~/.config/prismela/prismela.conf (voir man prismela).\n"
                      "Les options de Qt (-platform, -display, -style...) sont acceptées.\n");
}

QString versionText()
{
    return QStringLiteral("Prismela " PRISMELA_VERSION "\n"
                          "Licence : GPL-3.0-or-later\n");
}

std::vector<char*> argumentsForQt(int argc, char** argv)
{
    // Copies the program's name, or nothing when argc is 0. The pointers still refer to argv's
    // strings, which must outlive the list.
    std::vector<char*> kept(argv, argv + std::min(argc, 1));
    for (int i = 1; i < argc; ++i) {
        if (const int words = styleWords(argv[i])) {
            // The loop's own step skips one word, so "-style fusion" adds one more and
            // "--style=fusion" none. A final "-style" without a value simply ends the loop.
            i += words - 1;
            continue;
        }
        kept.push_back(argv[i]);
    }
    // The closing null follows the argv convention, so the number of arguments is the vector's
    // size less one.
    kept.push_back(nullptr);
    return kept;
}

}  // namespace prismela
