// The wait a school sets between two prints, on a clock the test moves.
#include "output/PrintPacing.h"
#include "tests/FakeServices.h"

#include <QTest>

using namespace prismela;
using namespace prismela::test;

class TestPrintPacing : public QObject {
    Q_OBJECT
private slots:
    void wait_data()
    {
        QTest::addColumn<int>("delay");       // seconds
        QTest::addColumn<int>("printed");     // ms on the clock of the last page; -1 none
        QTest::addColumn<quint32>("asked");   // ms on the clock of the new print
        QTest::addColumn<QString>("told");    // empty: the print goes ahead
        QTest::newRow("the first print") << 30 << -1 << 5u << QString();
        QTest::newRow("just asked again") << 30 << 1000 << 1000u
                                          << QStringLiteral("Attendez encore 30 secondes avant d'imprimer de nouveau.");
        QTest::newRow("a part of a second counts as one")
            << 30 << 1000 << 1001u << QStringLiteral("Attendez encore 30 secondes avant d'imprimer de nouveau.");
        // 29500 of 30000 ms have passed; the 500 left round up to one second, which has its own
        // singular wording.
        QTest::newRow("the last second") << 30 << 1000 << 30500u
                                         << QStringLiteral("Attendez encore une seconde avant d'imprimer de nouveau.");
        // Exactly 30000 ms after the page the print goes ahead: the limit itself no longer counts
        // as waiting.
        QTest::newRow("the wait is over") << 30 << 1000 << 31000u << QString();
        // Elapsed time is an unsigned 32-bit difference: 0x00000800 - 0xFFFFF000 wraps to 0x1800,
        // or 6144 ms, which leaves 3856 ms, told as 4 seconds. As an int the start is -4096, so it
        // is not mistaken for the -1 that means no page.
        QTest::newRow("across the clock's wrap")
            << 10 << int(0xFFFFF000u) << 0x00000800u
            << QStringLiteral("Attendez encore 4 secondes avant d'imprimer de nouveau.");
        // 599 s are left, rounded up to 10 minutes. The page at clock 0 is a real one, so a time
        // of 0 must not be read as "nothing printed".
        QTest::newRow("minutes from two of them")
            << 600 << 0 << 1000u << QStringLiteral("Attendez encore 10 minutes avant d'imprimer de nouveau.");
        // 481 of 600 s have passed, leaving 119, one short of the 120 where minutes begin.
        QTest::newRow("seconds below two minutes")
            << 600 << 0 << 481000u << QStringLiteral("Attendez encore 119 secondes avant d'imprimer de nouveau.");
        QTest::newRow("no delay") << 0 << 1000 << 1000u << QString();
    }

    void wait()
    {
        QFETCH(int, delay);
        QFETCH(int, printed);
        QFETCH(quint32, asked);
        QFETCH(QString, told);
        FakeServices fakes;
        PrintPacing pacing(delay, fakes.services());
        if (printed != -1) {
            fakes.ticks.now = std::uint32_t(printed);
            pacing.printed();
        }
        fakes.ticks.now = asked;
        // mayPrint() both answers and shows the message, so it is called once, before the messages
        // are read.
        QCOMPARE(pacing.mayPrint(), told.isEmpty());
        QCOMPARE(fakes.messages.texts, told.isEmpty() ? QStringList() : QStringList{told});
    }
};

QTEST_MAIN(TestPrintPacing)
#include "test_printpacing.moc"
