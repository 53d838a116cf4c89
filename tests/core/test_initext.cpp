// The settings files' reader: what an administrator may type, and the line
// each key and each bad line is found on.
#include "core/IniText.h"

#include <QTest>

using namespace prismela;

// Runs parseIni on whole texts and compares its two lists, entries and faults, after turning each
// item into one string. Order counts in both lists, and every row states both, so an unexpected
// fault fails as surely as a missing key.
class TestIniText : public QObject {
    Q_OBJECT
private slots:
    void read_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("entries");  // "group/key=value@line"
        QTest::addColumn<QStringList>("faults");   // "line:text"
        QTest::newRow("empty") << QByteArray() << QStringList() << QStringList();
        QTest::newRow("a group and keys")
            << QByteArray("[General]\nzoom=2\nfullscreen = true\n")
            << QStringList{"General/zoom=2@2", "General/fullscreen=true@3"} << QStringList();
        QTest::newRow("comments and blank lines keep the numbering")
            << QByteArray("# a comment\n\n; another\n[General]\n  zoom=3  \n")
            << QStringList{"General/zoom=3@5"} << QStringList();
        QTest::newRow("keys above any group are General's")
            << QByteArray("zoom=1\n[Other]\nzoom=4\n") << QStringList{"General/zoom=1@1", "Other/zoom=4@3"}
            << QStringList();
        QTest::newRow("CR LF and no last newline")
            << QByteArray("[General]\r\nzoom=2\r\nstart-screen=7") << QStringList{"General/zoom=2@2", "General/start-screen=7@3"}
            << QStringList();
        // Only the first equals sign splits the line, and a hash inside a value does not begin a
        // comment.
        QTest::newRow("a value with spaces, equals signs and a hash")
            << QByteArray("pictures=/srv/a b=c#d\n") << QStringList{"General/pictures=/srv/a b=c#d@1"} << QStringList();
        QTest::newRow("an empty value") << QByteArray("teacher-key=\n") << QStringList{"General/teacher-key=@1"}
                                        << QStringList();
        QTest::newRow("lines that are nothing")
            << QByteArray("[General]\nzoom 2\n=3\n[]\n[General\nzoom=1\n")
            << QStringList{"General/zoom=1@6"} << QStringList{"2:zoom 2", "3:=3", "4:[]", "5:[General"};
    }

    void read()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, faults);
        const IniText read = parseIni(text.toStdString());
        QStringList gotEntries;
        // The three strings are put in together; the second arg call then fills the lowest marker
        // left, %4, with the line number.
        for (const IniEntry& entry : read.entries)
            gotEntries << QStringLiteral("%1/%2=%3@%4")
                              .arg(QString::fromStdString(entry.group), QString::fromStdString(entry.key),
                                   QString::fromStdString(entry.value))
                              .arg(entry.line);
        QStringList gotFaults;
        for (const IniFault& fault : read.faults)
            gotFaults << QStringLiteral("%1:%2").arg(fault.line).arg(QString::fromStdString(fault.text));
        QCOMPARE(gotEntries, entries);
        QCOMPARE(gotFaults, faults);
    }
};

QTEST_APPLESS_MAIN(TestIniText)
#include "test_initext.moc"
