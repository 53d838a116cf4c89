// The print command through a real CUPS queue, PrismelaPDF (cups-pdf, set up
// by cups-setup.sh): each screen at each size becomes a PDF, read back here.
#include "FakeServices.h"
#include "OutputFixture.h"
#include "PrintHarness.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLockFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

using namespace prismela;
using namespace prismela::test;

namespace {

// Must match the queue that cups-setup.sh creates; a machine without it skips the tests.
const QString kQueue = QStringLiteral("PrismelaPDF");
constexpr int kDpi = 150;

// cups-pdf writes a user's documents in a folder of that user's name.
QDir queueOutput()
{
    // Asks for the effective user, under whom the job is sent, and falls back to "ANONYMOUS" when
    // the system has no entry for that user.
    const passwd* user = getpwuid(geteuid());
    return QDir(QStringLiteral("/var/spool/cups-pdf/") + QString::fromLocal8Bit(user ? user->pw_name : "ANONYMOUS"));
}

QStringList pdfsIn(const QDir& dir)
{
    return dir.entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

// The document the queue wrote since `before`, once it is complete.
QString waitForNewPdf(const QDir& dir, const QStringList& before)
{
    // Looks every 200 ms for up to 90 seconds. A file still being written gives no page count, so
    // it is passed over and tried again on the next round.
    QDeadlineTimer deadline(90000);
    while (!deadline.hasExpired()) {
        for (const QString& name : pdfsIn(dir))
            if (!before.contains(name) && pdfPageCount(dir.filePath(name)) > 0)
                return dir.filePath(name);
        QThread::msleep(200);
    }
    return {};
}

// The size printing should take of each screen: 480 x 368 for 2 and 5, 480 x 365 for 6 and 480 x
// 385 for the others.
QSize capturedSize(int ecran)
{
    const int cut = ecran == 2 || ecran == 5 ? 17 : ecran == 6 ? 20 : 0;
    return {kWidth, kHeight - cut};
}

}  // namespace

class TestPrintCups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips every test of the class.
        if (QPrinterInfo::printerInfo(kQueue).isNull())
            QSKIP("no CUPS queue PrismelaPDF here: run tests/output/cups-setup.sh to print for real");
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("pdftoppm (poppler-utils) is needed to read the printed pages back");
        // Two runs at once on one machine would take each other's documents.
        QVERIFY(m_lock.lock());
    }
    void printsOnTheQueue_data()
    {
        QTest::addColumn<int>("ecran");
        QTest::addColumn<int>("itemIndex");
        const char* sizes[] = {"1/4", "1/2", "full"};
        // Seven screens at three sizes make 21 rows, each one a real print job.
        for (int ecran = 1; ecran <= 7; ++ecran)
            for (int item = 0; item < 3; ++item)
                QTest::addRow("screen %d, %s page", ecran, sizes[item]) << ecran << item;
    }
    void printsOnTheQueue()
    {
        QFETCH(int, ecran);
        QFETCH(int, itemIndex);
        const QDir out = queueOutput();
        // Listed before printing, since the new document is recognised only by not being in this
        // list.
        const QStringList before = pdfsIn(out);
        PrinterSetting setting;
        TOutput output = m_surfaces.outputOn(m_forms.forms(), ecran, m_fakes.services());
        // Stands in for the system's print dialog. The layout and resolution are read after the
        // queue is chosen, because choosing a printer can change them, and the expected rectangle
        // is worked out from them. The result says whether the queue was really accepted.
        output.setPrintDialog([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::NativeFormat);
            printer.setPrinterName(kQueue);
            setting = {printer.pageLayout(), printer.resolution()};
            return printer.printerName() == kQueue;
        });

        // The answer is set up first, as the size dialog opens inside SPPrintClick.
        answerSizeDialog(m_forms.imprime, itemIndex, Answer::OK);
        output.SPPrintClick();

        const QString pdf = waitForNewPdf(out, before);
        QVERIFY2(!pdf.isEmpty(), qPrintable(QStringLiteral("no new PDF in ") + out.path()));
        QCOMPARE(pdfPageCount(pdf), 1);
        // In the order of the dialog's items, so itemIndex 1 prints at 0.5.
        const double factors[] = {0.25, 0.5, 1.0};
        const QSize captured = capturedSize(ecran);
        checkPrintedPage(renderPdf(pdf, kDpi), expectedPicture(setting, kDpi, factors[itemIndex], captured), ecran,
                         captured);
        // The PDF of a failed row stays in the folder to be looked at.
        if (!QTest::currentTestFailed())
            QFile::remove(pdf);
    }

private:
    FakeServices m_fakes;
    TestPrintForms m_forms;
    const Surfaces m_surfaces;
    // Kept in the temporary folder, which runs on the same machine share, and released when the
    // test object is destroyed.
    QLockFile m_lock{QDir::temp().filePath(QStringLiteral("prismela-cups-test.lock"))};
};

QTEST_MAIN(TestPrintCups)
#include "test_printcups.moc"
