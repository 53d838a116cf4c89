#include "CommandLine.h"

#include "DisplayScale.h"

#include <QCommandLineParser>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace prismela {

namespace {

const QString kValuesWords = QStringLiteral("percent, byte ou hex");

// Qt's own options, read by the application object once it exists: the
// parser only has to know them, and which of them take a value.
const char* const kQtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                       "qmljsdebugger", "qwindowgeometry", "geometry", "qwindowicon",
                                       "icon", "qwindowtitle", "title", "session", "display", "name",
                                       "style", "stylesheet"};
const char* const kQtFlagOptions[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

bool takesValue(const QString& name)
{
    return name == QLatin1String("zoom") || name == QLatin1String("values") ||
           std::any_of(std::begin(kQtValueOptions), std::end(kQtValueOptions),
                       [&name](const char* known) { return name == QLatin1String(known); });
}

// The option's name in "-name", "--name" or "--name=value".
QString optionName(const QString& word)
{
    QString name = word.mid(word.startsWith(QLatin1String("--")) ? 2 : 1);
    return name.left(name.indexOf(QLatin1Char('=')));
}

// What the parser found wrong, told in French: an unknown option, a value
// missing after the last word, or a value given to an option that takes none.
QString parseFault(const QCommandLineParser& parser, const QStringList& arguments)
{
    if (!parser.unknownOptionNames().isEmpty()) {
        // Told as it was typed, with its dashes.
        const QString unknown = parser.unknownOptionNames().first();
        const auto typed = std::find_if(arguments.begin() + 1, arguments.end(),
                                        [&unknown](const QString& word) { return optionName(word) == unknown; });
        return QStringLiteral("option inconnue : « %1 ».").arg(typed == arguments.end() ? unknown : *typed);
    }
    const QString& last = arguments.last();
    if (!last.contains(QLatin1Char('=')) && takesValue(optionName(last))) {
        if (optionName(last) == QLatin1String("zoom"))
            return QStringLiteral("il manque la valeur de --zoom (%1).").arg(zoomValuesText());
        if (optionName(last) == QLatin1String("values"))
            return QStringLiteral("il manque la valeur de --values (%1).").arg(kValuesWords);
        return QStringLiteral("il manque la valeur de l'option « %1 ».").arg(last);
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
    LaunchRequest request;
    request.action = LaunchRequest::Action::Refuse;
    request.error = QStringLiteral("prismela : ") + why;
    return request;
}

// "--zoom" followed by nothing, by a zoom or by "auto".
LaunchRequest zoomRequest(const QString& value)
{
    const std::optional<ZoomChoice> zoom = readZoom(value);
    if (!zoom)
        return refused(QStringLiteral("valeur incorrecte pour --zoom : « %1 » (%2).").arg(value, zoomValuesText()));
    LaunchRequest request;
    request.zoom = zoom->factor;
    request.zoomToFit = zoom->toFit;
    return request;
}

// How many words a -style option spans from `word` ("-style fusion",
// "--style=fusion"); 0 when `word` is no such option.
int styleWords(const char* word)
{
    const char* name = word + (std::strncmp(word, "--", 2) == 0 ? 2 : word[0] == '-' ? 1 : 0);
    if (name == word)
        return 0;
    if (std::strcmp(name, "style") == 0)
        return 2;
    return std::strncmp(name, "style=", 6) == 0 ? 1 : 0;
}

}  // namespace

LaunchRequest parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's options are single words after one dash: "-platform", not "-p -l ...".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption zoom(QStringLiteral("zoom"), QString(), QStringLiteral("N"));
    const QCommandLineOption values(QStringLiteral("values"), QString(), QStringLiteral("V"));
    parser.addOptions({help, version, zoom, values});
    for (const char* name : kQtValueOptions)
        parser.addOption(hidden(QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("value"))));
    for (const char* name : kQtFlagOptions)
        parser.addOption(hidden(QCommandLineOption(QLatin1String(name))));

    if (!parser.parse(arguments))
        return refused(parseFault(parser, arguments));
    if (!parser.positionalArguments().isEmpty())
        return refused(QStringLiteral("argument inattendu : « %1 ».").arg(parser.positionalArguments().first()));

    LaunchRequest request;
    if (parser.isSet(help))
        request.action = LaunchRequest::Action::Help;
    else if (parser.isSet(version))
        request.action = LaunchRequest::Action::Version;
    else if (parser.isSet(zoom))
        request = zoomRequest(parser.value(zoom));
    if (request.action == LaunchRequest::Action::Run && parser.isSet(values)) {
        const QString word = parser.value(values);
        request.values = parseValueDisplay(word.toStdString());
        if (!request.values)
            return refused(QStringLiteral("valeur incorrecte pour --values : « %1 » (%2).").arg(word, kValuesWords));
    }
    request.display = parser.value(QStringLiteral("display"));
    return request;
}

QString usageText()
{
    return QStringLiteral(
        "Utilisation : prismela [options]\n"
        "Prismela, la synthèse des couleurs en classe.\n"
        "\n"
        "Options :\n"
        "  -h, --help          affiche cette aide\n"
        "  -v, --version       affiche la version et la licence\n"
        "  --zoom N            agrandit chaque fenêtre N fois (N de 1 à 4, par demis)\n"
        "  --zoom auto         le plus grand agrandissement que l'écran peut contenir\n"
        "  --values V          écrit les valeurs en pourcentages (percent), de 0 à 255\n"
        "                      (byte) ou en hexadécimal (hex) ; Ctrl+D passe de l'un à l'autre\n"
        "\n"
        "Les options de Qt (-platform, -display, -style...) sont acceptées.\n");
}

QString versionText()
{
    return QStringLiteral("Prismela " PRISMELA_VERSION "\n"
                          "Licence : GPL-3.0-or-later\n");
}

std::vector<char*> argumentsForQt(int argc, char** argv)
{
    std::vector<char*> kept(argv, argv + std::min(argc, 1));
    for (int i = 1; i < argc; ++i) {
        if (const int words = styleWords(argv[i])) {
            i += words - 1;
            continue;
        }
        kept.push_back(argv[i]);
    }
    kept.push_back(nullptr);
    return kept;
}

}  // namespace prismela
