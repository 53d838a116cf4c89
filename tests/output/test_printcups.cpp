// The print command through a real CUPS queue, PrismelaPDF (cups-pdf, set up
// by cups-setup.sh): each screen at each size becomes a PDF, read back here.
#include "tests/FakeServices.h"
#include "tests/output/OutputFixture.h"
#include "tests/output/PrintHarness.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <cups/cups.h>

#include <algorithm>
#include <array>

#include <pwd.h>
#include <unistd.h>

using namespace prismela;
using namespace prismela::test;

namespace {

const QString kQueue = QStringLiteral("PrismelaPDF");
constexpr int kDpi = 150;
// What the toolbar's buttons say of the screens, in the order of their codes.
const std::array<QString, 7> kHints = {"Synthèse additive",     "Image en additif",     "Les luminophores",
                                       "Synthèse soustractive", "Image en soustractif", "Peindre une image",
                                       "Nuancier"};

// cups-pdf writes a user's documents in a folder of that user's name.
QDir queueOutput()
{
    // Asks for the effective user, under whom the job is sent, and falls back to "ANONYMOUS" when
    // the system has no entry for that user.
    const passwd* user = getpwuid(geteuid());
    return QDir(QStringLiteral("/var/spool/cups-pdf/") + QString::fromLocal8Bit(user ? user->pw_name : "ANONYMOUS"));
}

// The newest job of ours that the queue knows, so that a print can tell its
// own from those before.
int lastJobOfOurs()
{
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, kQueue.toLocal8Bit().constData(), 1, CUPS_WHICHJOBS_ALL);
    int last = 0;
    for (int i = 0; i < count; ++i)
        last = std::max(last, jobs[i].id);
    cupsFreeJobs(count, jobs);
    return last;
}

// Our job after `after` titled `title`, 0 while there is none.
int jobTitled(const QString& title, int after)
{
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, kQueue.toLocal8Bit().constData(), 1, CUPS_WHICHJOBS_ALL);
    int found = 0;
    for (int i = 0; i < count; ++i)
        if (jobs[i].id > after && QString::fromUtf8(jobs[i].title) == title)
            found = jobs[i].id;
    cupsFreeJobs(count, jobs);
    return found;
}

// The document of our job titled `title`, once complete: cups-pdf names it
// after the title and ends the name with the job's number. Another run on
// this machine may print meanwhile; its pages are never taken for ours.
QString waitForJobPdf(const QDir& dir, const QString& title, int after)
{
    QDeadlineTimer deadline(90000);
    while (!deadline.hasExpired()) {
        if (const int job = jobTitled(title, after)) {
            const QString ending = QStringLiteral("-job_%1.pdf").arg(job);
            for (const QString& name : dir.entryList({QStringLiteral("Prismela_-_*") + ending}, QDir::Files))
                if (pdfPageCount(dir.filePath(name)) > 0)
                    return dir.filePath(name);
        }
        QThread::msleep(200);
    }
    return {};
}

QSize capturedSize(int screen)
{
    const int cut = screen == 2 || screen == 5 ? 17 : screen == 6 ? 20 : 0;
    return {kWidth, kHeight - cut};
}

}  // namespace

class TestPrintCups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QPrinterInfo::printerInfo(kQueue).isNull())
            QSKIP("no CUPS queue PrismelaPDF here: run tests/output/cups-setup.sh to print for real");
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("pdftoppm (poppler-utils) is needed to read the printed pages back");
    }
    void printsOnTheQueue_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("itemIndex");
        const char* sizes[] = {"1/4", "1/2", "full"};
        for (int screen = 1; screen <= 7; ++screen)
            for (int item = 0; item < 3; ++item)
                QTest::addRow("screen %d, %s page", screen, sizes[item]) << screen << item;
    }
    void printsOnTheQueue()
    {
        QFETCH(int, screen);
        QFETCH(int, itemIndex);
        const QDir out = queueOutput();
        const int before = lastJobOfOurs();
        PrinterSetting setting;
        CaptureOutput output = m_surfaces.outputOn(m_forms.forms(), screen, m_fakes.services());
        const QString hint = kHints[std::size_t(screen - 1)];
        output.setCurrentHint([hint] { return hint; });
        output.setPrintDialog([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::NativeFormat);
            printer.setPrinterName(kQueue);
            setting = {printer.pageLayout(), printer.resolution()};
            return printer.printerName() == kQueue;
        });

        answerSizeDialog(m_forms.sizeForm, itemIndex, Answer::OK);
        output.SPPrintClick();

        const QString title = QStringLiteral("Prismela - ") + hint;
        const QString pdf = waitForJobPdf(out, title, before);
        QVERIFY2(!pdf.isEmpty(), qPrintable(QStringLiteral("no PDF of a job titled « %1 » in %2").arg(title, out.path())));
        QCOMPARE(pdfPageCount(pdf), 1);
        const double factors[] = {0.25, 0.5, 1.0};
        const QSize captured = capturedSize(screen);
        checkPrintedPage(renderPdf(pdf, kDpi), expectedPicture(setting, kDpi, factors[itemIndex], captured), screen,
                         captured);
        if (!QTest::currentTestFailed())
            QFile::remove(pdf);
    }

private:
    FakeServices m_fakes;
    TestPrintForms m_forms;
    const Surfaces m_surfaces;
};

QTEST_MAIN(TestPrintCups)
#include "test_printcups.moc"
