// The print command when the printing system fails, on a real CUPS queue of
// the test's own, PrismelaRefus (cups-setup.sh; it holds the jobs it takes):
// no scheduler, a queue that refuses jobs, a queue removed after the print
// dialog, a printer error in the middle of the page. Each is reported in
// French, sends nothing to the queue, changes nothing on screen or in the
// size dialog, and the next print goes through once the queue is back.
#include "components/RadioGroup.h"
#include "output/ImprimeBitmap.h"
#include "output/ScreenCapture.h"
#include "platform/Messages.h"
#include "tests/FakeServices.h"
#include "tests/output/OutputFixture.h"
#include "tests/output/PrintHarness.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cups/cups.h>

#include <functional>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace prismela;
using namespace prismela::test;

namespace {

const QString kQueue = QStringLiteral("PrismelaRefus");

enum class Failure { NoScheduler, Rejecting, Removed, ErrorWhileDrawing };

bool run(const QString& program, const QStringList& arguments)
{
    return QProcess::execute(program, arguments) == 0;
}

// The jobs that the queue holds, every one it took since it was last cleared.
int heldJobs()
{
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, kQueue.toLocal8Bit().constData(), 0,
                                   CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(count, jobs);
    return count;
}

void clearQueue()
{
    cupsCancelJob2(CUPS_HTTP_DEFAULT, kQueue.toLocal8Bit().constData(), CUPS_JOBID_ALL, 1);
}

// Where libcups looks for the scheduler: a port where nothing listens, or
// the usual place again (empty).
void pointSchedulerAt(const QByteArray& server)
{
    if (server.isEmpty())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", server);
    cupsSetServer(nullptr);
}

// A port of this machine that was free a moment ago: bound, then let go.
QByteArray deadPort()
{
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return "127.0.0.1:" + QByteArray::number(ntohs(address.sin_port));
}

}  // namespace

class TestPrintFail : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QPrinterInfo::printerInfo(kQueue).isNull())
            QSKIP("no CUPS queue PrismelaRefus here: run tests/output/cups-setup.sh");
        QVERIFY(m_dir.isValid());
        // Kept to set the queue up again after it has been removed.
        m_ppd = m_dir.filePath(QStringLiteral("PrismelaRefus.ppd"));
        if (!QFile::copy(QStringLiteral("/etc/cups/ppd/PrismelaRefus.ppd"), m_ppd))
            QSKIP("the queue's description cannot be read: the failure tests need to administer CUPS (root)");
    }
    void cleanupTestCase()
    {
        clearQueue();
    }
    void init() { clearQueue(); }

    void failsSoftAndPrintsOnceTheQueueIsBack_data()
    {
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QString>("message");
        QTest::newRow("no scheduler") << Failure::NoScheduler
                                      << "Impossible d'imprimer sur « PrismelaRefus » : le service d'impression ne "
                                         "répond pas";
        QTest::newRow("queue rejects jobs")
            << Failure::Rejecting << "Impossible d'imprimer sur « PrismelaRefus » : cette imprimante refuse les impressions";
        QTest::newRow("queue removed after the dialog")
            << Failure::Removed << "Impossible d'imprimer sur « PrismelaRefus » : cette imprimante n'existe plus";
        // The printer's own message, as the error box shows it.
        QTest::newRow("printer error while the page is drawn")
            << Failure::ErrorWhileDrawing << "Erreur d'écriture sur l'imprimante";
    }
    void failsSoftAndPrintsOnceTheQueueIsBack()
    {
        QFETCH(Failure, failure);
        QFETCH(QString, message);
        const int screen = 6;
        CaptureOutput output = m_surfaces.outputOn(m_forms.forms(), screen, m_fakes.services());
        const QImage screenBefore = clipboardCapture(m_surfaces.captureOf(screen));
        m_forms.sizeForm.RGTaille->SetItemIndex(1);

        // The queue fails once the pupil has chosen it, and is set right by the end in any case.
        std::function<void()> breakQueue = [] {};
        std::function<void()> mendQueue = [] {};
        switch (failure) {
        case Failure::NoScheduler:
            breakQueue = [] { pointSchedulerAt(deadPort()); };
            mendQueue = [] { pointSchedulerAt({}); };
            break;
        case Failure::Rejecting:
            breakQueue = [] { QVERIFY(run(QStringLiteral("cupsreject"), {kQueue})); };
            mendQueue = [] { QVERIFY(run(QStringLiteral("cupsaccept"), {kQueue})); };
            break;
        case Failure::Removed:
            breakQueue = [] { QVERIFY(run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), kQueue})); };
            mendQueue = [this] {
                QVERIFY(run(QStringLiteral("lpadmin"),
                            {QStringLiteral("-p"), kQueue, QStringLiteral("-E"), QStringLiteral("-v"),
                             QStringLiteral("cups-pdf:/"), QStringLiteral("-P"), m_ppd, QStringLiteral("-o"),
                             QStringLiteral("job-hold-until-default=indefinite")}));
            };
            break;
        case Failure::ErrorWhileDrawing:
            // Half of the picture is drawn, then the printer fails.
            output.setPageDrawing([](QPainter& painter, int x, int y, int width, int height, const QImage& bitmap) {
                painter.drawImage(QRect(x, y, width, height / 2), bitmap.copy(0, 0, bitmap.width(), bitmap.height() / 2));
                throw EPlatformError(QStringLiteral("Erreur d'écriture sur l'imprimante"));
            });
            mendQueue = [&output] { output.setPageDrawing(ImprimeBitmap); };
            break;
        }
        auto mend = qScopeGuard(mendQueue);
        output.setPrintDialog([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::NativeFormat);
            printer.setPrinterName(kQueue);
            breakQueue();
            return printer.printerName() == kQueue;
        });
        const ShowHideCounter notice(&m_forms.patience);

        answerSizeDialog(m_forms.sizeForm, -1, Answer::OK);
        QString error;
        try {
            output.SPPrintClick();
        } catch (const EPlatformError& e) {
            error = e.message();
        }
        mend.dismiss();
        mendQueue();

        QCOMPARE(error, message);
        QCOMPARE(heldJobs(), 0);
        QVERIFY(!m_forms.patience.isVisible());
        QCOMPARE(m_forms.sizeForm.RGTaille->ItemIndex(), 1);
        QVERIFY(clipboardCapture(m_surfaces.captureOf(screen)) == screenBefore);

        // The queue is back: the same printer, kept with the pupil's choice, prints.
        output.setPrintDialog([](QPrinter& printer) { return printer.printerName() == kQueue; });
        answerSizeDialog(m_forms.sizeForm, -1, Answer::OK);
        m_fakes.messages.texts.clear();
        output.SPPrintClick();
        QCOMPARE(heldJobs(), 1);
        QCOMPARE(notice.shown, 1);
        // The queue holds what it takes: the pupil is told once it is sent.
        QCOMPARE(m_fakes.messages.texts,
                 QStringList{"Le document est dans la file d'attente de « PrismelaRefus », mais il y est retenu : il "
                             "ne sera imprimé que lorsqu'on l'y libérera."});
    }

private:
    FakeServices m_fakes;
    TestPrintForms m_forms;
    const Surfaces m_surfaces;
    QTemporaryDir m_dir;
    QString m_ppd;
};

QTEST_MAIN(TestPrintFail)
#include "test_printfail.moc"
