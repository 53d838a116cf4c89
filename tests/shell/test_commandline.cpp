// The command line as a teacher or a packaging tool types it, and the scale
// it leaves for Qt to read when the application object is built.
#include "platform/DisplayScale.h"
#include "shell/CommandLine.h"
#include "shell/SettingKeys.h"

#include <QTest>

using namespace prismela;

using Action = LaunchRequest::Action;
// QVariant carries each cell of the data tables, so the enum has to be registered as a metatype
// before addColumn<Action> and QFETCH can use it. The macro belongs at global scope, outside any
// namespace.
Q_DECLARE_METATYPE(LaunchRequest::Action)

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this with parse() by name and calls parse() once for each row. A row streams
    // its cells in the order the columns were added, and QFETCH looks them up by column name and
    // type, so a renamed or moved column has to change in both functions.
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        // 0.0 stands for no fixed zoom: it goes with a command line that asks for none, with auto,
        // and with a refused one. Only toFit tells auto apart from the others.
        QTest::addColumn<double>("zoom");
        QTest::addColumn<bool>("toFit");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("error");  // the start of the message after "prismela : "
        const QString none;
        QTest::newRow("nothing") << QStringList() << Action::Run << 0.0 << false << none << none;
        QTest::newRow("zoom 1") << QStringList{"--zoom", "1"} << Action::Run << 1.0 << false << none << none;
        QTest::newRow("zoom 4") << QStringList{"--zoom", "4"} << Action::Run << 4.0 << false << none << none;
        QTest::newRow("zoom=3") << QStringList{"--zoom=3"} << Action::Run << 3.0 << false << none << none;
        QTest::newRow("one dash") << QStringList{"-zoom", "2"} << Action::Run << 2.0 << false << none << none;
        QTest::newRow("zoom 1.5") << QStringList{"--zoom", "1.5"} << Action::Run << 1.5 << false << none << none;
        // Comma and point both serve as the decimal mark, so 3,5 gives the same 3.5 that the
        // spelling with a point would.
        QTest::newRow("zoom 3,5, as written in French") << QStringList{"--zoom=3,5"} << Action::Run << 3.5 << false
                                                        << none << none;
        QTest::newRow("zoom 2.0") << QStringList{"--zoom", "2.0"} << Action::Run << 2.0 << false << none << none;
        QTest::newRow("auto") << QStringList{"--zoom", "auto"} << Action::Run << 0.0 << true << none << none;
        QTest::newRow("help") << QStringList{"--help"} << Action::Help << 0.0 << false << none << none;
        // Help wins over what follows it: 9 lies outside the accepted zooms, yet the row expects
        // Action::Help and no error.
        QTest::newRow("-h") << QStringList{"-h", "--zoom", "9"} << Action::Help << 0.0 << false << none << none;
        QTest::newRow("version") << QStringList{"--version"} << Action::Version << 0.0 << false << none << none;
        QTest::newRow("-v") << QStringList{"-v"} << Action::Version << 0.0 << false << none << none;
        // The parser has to know which of Qt's options take a value. It steps over xcb and windows
        // with their options, while -reverse takes nothing and leaves --zoom to be read. Were the
        // two words taken for files, the second would be refused as in the row "two files".
        QTest::newRow("Qt's options") << QStringList{"-platform", "xcb", "-style", "windows", "-reverse", "--zoom", "2"}
                                      << Action::Run << 2.0 << false << none << none;
        // Unlike -platform and -style, whose values are dropped, the value of -display comes back
        // in the request.
        QTest::newRow("the display is kept to measure it")
            << QStringList{"-display", ":5", "--zoom", "auto"} << Action::Run << 0.0 << true << QStringLiteral(":5") << none;

        // Every refused row shares the same expectations: zoom 0.0, no fit and no display, so a
        // refusal must not leave a half-read value in those fields. The message goes through
        // fromUtf8 because it holds accents and French quotes.
        const auto refused = [&](const char* row, const QStringList& arguments, const char* error) {
            QTest::newRow(row) << arguments << Action::Refuse << 0.0 << false << none << QString::fromUtf8(error);
        };
        refused("zoom 0", {"--zoom", "0"}, "valeur incorrecte pour --zoom : « 0 »");
        refused("zoom 5", {"--zoom", "5"}, "valeur incorrecte pour --zoom : « 5 »");
        // The accepted zooms are the halves from 1 to 4. 4.5 is a half but too large, 0.5 a half
        // but too small, and 2.25 is in range but falls between 2 and 2.5.
        refused("zoom 4.5", {"--zoom", "4.5"}, "valeur incorrecte pour --zoom : « 4.5 »");
        refused("zoom 2.25: not a half", {"--zoom", "2.25"}, "valeur incorrecte pour --zoom : « 2.25 »");
        refused("zoom 0.5", {"--zoom", "0.5"}, "valeur incorrecte pour --zoom : « 0.5 »");
        // The spelling counts as well as the number: 1e0 equals 1, which is accepted, but the
        // exponent form is not.
        refused("zoom 1e0", {"--zoom", "1e0"}, "valeur incorrecte pour --zoom : « 1e0 »");
        refused("zoom x", {"--zoom", "x"}, "valeur incorrecte pour --zoom : « x »");
        // The value is neither trimmed before the check nor in the message, so its own space shows
        // after the one that belongs to the quotes.
        refused("zoom with a space", {"--zoom", " 2"}, "valeur incorrecte pour --zoom : «  2 »");
        refused("zoom without its value", {"--zoom"}, "il manque la valeur de --zoom");
        refused("Qt's option without its value", {"-platform"}, "il manque la valeur de l'option « -platform »");
        refused("unknown option", {"--agrandir", "2"}, "option inconnue : « --agrandir »");
        // With an equals sign the whole word is quoted back, =2 included; in the row above, the
        // value was a separate word and is left out.
        refused("unknown, one dash", {"-agrandir=2"}, "option inconnue : « -agrandir=2 »");
        refused("a value for a flag", {"--version=2"}, "l'option « version » ne prend pas de valeur");
        // The first plain word is taken as the file, so the complaint is about the second.
        refused("two files", {"clown.bmp", "page.png"}, "argument inattendu : « page.png »");
        refused("a setting's bad value", {"--start-screen", "8"}, "valeur incorrecte pour --start-screen : « 8 »");
        refused("a boolean's bad value", {"--allow-print=yes"}, "valeur incorrecte pour --allow-print : « yes »");
        refused("a setting without its value", {"--print-delay"}, "il manque la valeur de --print-delay");
        refused("values of another kind", {"--values", "decimal"}, "valeur incorrecte pour --values : « decimal »");
        // The words are matched with their case: hex is accepted in values_data(), HEX is not.
        refused("values in capitals", {"--values=HEX"}, "valeur incorrecte pour --values : « HEX »");
        refused("values without a word", {"--values"}, "il manque la valeur de --values (percent, byte ou hex)");
    }

    // How the values are written from the start: the key as an option.
    void values_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("values");  // empty: none asked for
        // An empty string is expected here because the lookup in values() gives one when the key
        // is absent.
        QTest::newRow("none") << QStringList() << QString();
        QTest::newRow("percent") << QStringList{"--values", "percent"} << "percent";
        QTest::newRow("byte") << QStringList{"--values=byte"} << "byte";
        QTest::newRow("hex, zoomed") << QStringList{"--zoom", "2", "--values", "hex"} << "hex";
    }
    void values()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, values);
        const LaunchRequest request = parseCommandLine(QStringList{"prismela"} + arguments);
        QCOMPARE(request.action, Action::Run);
        // value() returns an empty string for a missing key, so this one comparison covers both
        // the rows that set the key and the one that doesn't.
        QCOMPARE(request.settings.value(QStringLiteral("values")), values);
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(double, zoom);
        QFETCH(bool, toFit);
        QFETCH(QString, display);
        QFETCH(QString, error);
        // The first element is the program's name, as in argv, and is not an argument. Without it
        // the first word of each row would be in its place.
        const LaunchRequest request = parseCommandLine(QStringList{"prismela"} + arguments);
        QCOMPARE(request.action, action);
        QCOMPARE(request.zoom, zoom);
        QCOMPARE(request.zoomToFit, toFit);
        QCOMPARE(request.display, display);
        // Only the start is compared, so a message may go on after the quoted part. The prefix is
        // added only when an error is expected; otherwise the empty string would become "prismela
        // : " and a good request would fail.
        QVERIFY2(request.error.startsWith(error.isEmpty() ? error : QStringLiteral("prismela : ") + error),
                 qPrintable(request.error));
        // Every string starts with the empty one, so the check above lets an unexpected message
        // through on a row that should succeed. This line catches it.
        QCOMPARE(request.error.isEmpty(), error.isEmpty());
    }

    // Each setting is an option of its name; a boolean alone means true and
    // never takes the next word unless that is true or false.
    void settings_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // The order is that of settingKeys(), not of the command line: "a boolean and its value"
        // types allow-quit first but expects fullscreen first.
        QTest::addColumn<QStringList>("settings");  // "key=value", in the keys' order
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("userSettings");
        QTest::newRow("none") << QStringList() << QStringList() << QString() << true;
        QTest::newRow("a boolean alone") << QStringList{"--fullscreen"} << QStringList{"fullscreen=true"} << QString()
                                         << true;
        QTest::newRow("a boolean and its value")
            << QStringList{"--allow-quit", "false", "--fullscreen=false"}
            << QStringList{"fullscreen=false", "allow-quit=false"} << QString() << true;
        // page.png is neither true nor false, so --allow-print stands alone as true and the word
        // is left to be the file.
        QTest::newRow("a boolean before the file")
            << QStringList{"--allow-print", "page.png"} << QStringList{"allow-print=true"} << QStringLiteral("page.png")
            << true;
        // --zoom is recorded twice: as the text 2 among the settings, checked here, and as the
        // number in request.zoom, checked by parse().
        QTest::newRow("a boolean before an option")
            << QStringList{"--single-window", "--zoom", "2"} << QStringList{"zoom=2", "single-window=true"} << QString()
            << true;
        QTest::newRow("values") << QStringList{"--start-screen", "6", "--teacher-key=Ctrl+Alt+F12", "--print-delay", "30"}
                                << QStringList{"start-screen=6", "print-delay=30", "teacher-key=Ctrl+Alt+F12"}
                                << QString() << true;
        // This flag clears userSettings, which is true by default, and adds no entry to the
        // settings.
        QTest::newRow("no user settings") << QStringList{"--no-user-settings", "clown.bmp"} << QStringList()
                                          << QStringLiteral("clown.bmp") << false;
        // After a bare -- nothing is an option any more, so --fullscreen becomes the file's name
        // and sets nothing.
        QTest::newRow("a file after --") << QStringList{"--", "--fullscreen"} << QStringList()
                                         << QStringLiteral("--fullscreen") << true;
    }

    void settings()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, settings);
        QFETCH(QString, file);
        QFETCH(bool, userSettings);
        const LaunchRequest request = parseCommandLine(QStringList{"prismela"} + arguments);
        QCOMPARE(request.action, Action::Run);
        QStringList given;
        // Walking settingKeys() rather than the request's own container gives the list a fixed
        // order, whatever order the options were typed in.
        for (const SettingKey& key : settingKeys())
            if (request.settings.contains(key.name))
                given << key.name + QLatin1Char('=') + request.settings.value(key.name);
        QCOMPARE(given, settings);
        QCOMPARE(request.file, file);
        QCOMPARE(request.userSettings, userSettings);
    }

    // Qt gets every argument but -style and its value: the program keeps its look.
    void styleLeftOut_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("forQt");
        QTest::newRow("nothing") << QStringList{"prismela"} << QStringList{"prismela"};
        QTest::newRow("-style and its value")
            << QStringList{"prismela", "-style", "windows", "-platform", "xcb"} << QStringList{"prismela", "-platform", "xcb"};
        QTest::newRow("--style=") << QStringList{"prismela", "--style=fusion", "--zoom", "2"}
                                  << QStringList{"prismela", "--zoom", "2"};
        // The name has to match as a whole: a test for the prefix -style would also remove
        // -stylesheet and its value.
        QTest::newRow("-stylesheet is another option")
            << QStringList{"prismela", "-stylesheet", "a.qss"} << QStringList{"prismela", "-stylesheet", "a.qss"};
        // With nothing after -style, only that word goes, and the search for its value must not
        // run past the end of argv.
        QTest::newRow("-style last, with no value") << QStringList{"prismela", "-style"} << QStringList{"prismela"};
    }

    void styleLeftOut()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, forQt);
        // These byte arrays own the text that argv points into, so they have to stay alive and
        // unchanged until the results have been read.
        std::vector<QByteArray> words;
        for (const QString& argument : arguments)
            words.push_back(argument.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& word : words)
            argv.push_back(word.data());
        // No null pointer ends this argv, unlike the one main() receives, so the count is the only
        // limit argumentsForQt() can go by.
        const std::vector<char*> kept = argumentsForQt(int(argv.size()), argv.data());
        // The result closes with a null pointer, as C expects of argv, so the number of arguments
        // is one less than its size.
        QCOMPARE(kept.back(), nullptr);
        QStringList got;
        // Stops before the closing null. Writing i + 1 on the left avoids subtracting from an
        // unsigned size.
        for (std::size_t i = 0; i + 1 < kept.size(); ++i)
            got << QString::fromLocal8Bit(kept[i]);
        QCOMPARE(got, forQt);
    }

    // The window measures 632 x 453 at zoom 1, and the answer is the largest half step that fits
    // the area once the frame is taken off. 1920 x 1080 gives 2: that needs 1264 x 906, while 2.5
    // needs 1580 x 1133, which is too high.
    void zoomToFit_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<double>("zoom");
        QTest::newRow("1280 x 1024") << QSize(1280, 1024) << QSize(0, 0) << 2.0;
        QTest::newRow("1920 x 1440") << QSize(1920, 1440) << QSize(0, 0) << 3.0;
        QTest::newRow("4K board") << QSize(3840, 2160) << QSize(0, 0) << 4.0;
        QTest::newRow("twice, exactly") << QSize(1264, 906) << QSize(0, 0) << 2.0;
        QTest::newRow("a pixel short: a half step less") << QSize(1263, 906) << QSize(0, 0) << 1.5;
        QTest::newRow("1366 x 768 board") << QSize(1366, 768) << QSize(0, 0) << 1.5;
        QTest::newRow("1280 x 800 board") << QSize(1280, 800) << QSize(0, 0) << 1.5;
        QTest::newRow("1280 x 800 with a panel and a frame") << QSize(1280, 770) << QSize(4, 28) << 1.5;
        // 453 x 1.5 is 679.5, which takes 680 pixels. 679 are not enough, so the zoom falls to 1
        // although the width of 948 fits exactly.
        QTest::newRow("1.5 rounds its half pixel up") << QSize(948, 679) << QSize(0, 0) << 1.0;
        QTest::newRow("2560 x 1440") << QSize(2560, 1440) << QSize(0, 0) << 3.0;
        QTest::newRow("2.5, exactly") << QSize(1580, 1133) << QSize(0, 0) << 2.5;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QSize(0, 0) << 2.0;
        QTest::newRow("twice with the frame, exactly") << QSize(1268, 934) << QSize(4, 28) << 2.0;
        // 933 less the frame's 28 leaves 905, one short of the 906 that zoom 2 needs; the row
        // above has exactly 906.
        QTest::newRow("the frame tips it") << QSize(1268, 933) << QSize(4, 28) << 1.5;
        QTest::newRow("too small for 1x: still 1") << QSize(640, 480) << QSize(0, 0) << 1.0;
        // 4 is the ceiling, the same as for a typed --zoom, however much room is left.
        QTest::newRow("8K stays at 4") << QSize(7680, 4320) << QSize(0, 0) << 4.0;
    }

    void zoomToFit()
    {
        QFETCH(QSize, area);
        QFETCH(QSize, frame);
        QFETCH(double, zoom);
        // The namespace is spelled out because this slot has the same name and would hide the
        // function under test.
        QCOMPARE(prismela::zoomToFit({area, frame, area}, QSize(632, 453)), zoom);
    }

    // The zoom replaces every scale the desktop asks for; without it, the
    // desktop's own factor is kept but made whole.
    void scaleSettled_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QByteArray>("desktopFactor");
        QTest::addColumn<QByteArray>("screenFactors");
        QTest::addColumn<QByteArray>("factor");
        QTest::addColumn<QByteArray>("screensAfter");  // empty: no longer set
        QTest::addColumn<QByteArray>("fontDpi");
        const QByteArray none;
        // A zoom clears the screens' own factors, so that they don't multiply with it, and sets
        // the font resolution to 96. Without a zoom the font resolution stays unset, as the later
        // rows expect.
        QTest::newRow("zoom 3 over 1.5") << 3.0 << QByteArray("1.5") << QByteArray("2") << QByteArray("3") << none
                                         << QByteArray("96");
        QTest::newRow("zoom 2.5 over 2") << 2.5 << QByteArray("2") << none << QByteArray("2.5") << none
                                         << QByteArray("96");
        QTest::newRow("zoom 1 over 2") << 1.0 << QByteArray("2") << none << QByteArray("1") << none << QByteArray("96");
        QTest::newRow("desktop's 1.5 rounds to 2") << 0.0 << QByteArray("1.5") << none << QByteArray("2") << none << none;
        QTest::newRow("desktop's 0.4 is at least 1") << 0.0 << QByteArray("0.4") << none << QByteArray("1") << none << none;
        // Text that isn't a number passes through unchanged instead of being turned into a factor.
        QTest::newRow("a word is left to Qt") << 0.0 << QByteArray("grand") << none << QByteArray("grand") << none << none;
        QTest::newRow("no desktop factor") << 0.0 << none << none << none << none << none;
        // Each entry is rounded by itself and keeps its screen's name and place: 1.5 becomes 2, 1
        // stays, and the unnamed 2.6 becomes 3.
        QTest::newRow("screens' factors made whole")
            << 0.0 << none << QByteArray("HDMI-1=1.5;DP-1=1;2.6") << none << QByteArray("HDMI-1=2;DP-1=1;3") << none;
    }

    void scaleSettled()
    {
        QFETCH(double, zoom);
        QFETCH(QByteArray, desktopFactor);
        QFETCH(QByteArray, screenFactors);
        QFETCH(QByteArray, factor);
        QFETCH(QByteArray, screensAfter);
        QFETCH(QByteArray, fontDpi);
        // settleScale() works on the process environment, which lasts from one row to the next, so
        // each row first puts the variables into a known state. An empty cell means unset.
        const auto set = [](const char* name, const QByteArray& value) {
            value.isEmpty() ? qunsetenv(name) : qputenv(name, value);
        };
        set("QT_FONT_DPI", {});
        set("QT_SCALE_FACTOR", desktopFactor);
        set("QT_SCREEN_SCALE_FACTORS", screenFactors);
        // Set in every row so that the last check can see it removed, with a zoom or without one.
        qputenv("QT_SCALE_FACTOR_ROUNDING_POLICY", "PassThrough");
        settleScale(zoom);
        // qgetenv() gives an empty array for a variable that isn't set, which is how the empty
        // cells of the table match.
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), factor);
        QCOMPARE(qgetenv("QT_SCREEN_SCALE_FACTORS"), screensAfter);
        QCOMPARE(qgetenv("QT_FONT_DPI"), fontDpi);
        QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR_ROUNDING_POLICY"));
    }
};

// No application object is created: Qt reads these scale variables when one is built, and the
// tests here need neither widgets nor an event loop.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
