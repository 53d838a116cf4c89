// What comes from outside while the pupil works must neither crash the
// program nor freeze it. Under a real X server: a paste into a memo while the
// clipboard's owner has gone or the clipboard is empty; printing while the
// print scheduler is stalled (a scheduler of the test's own, stopped with
// SIGSTOP), or while the queue is stopped or holds its jobs.
#include "components/Memo.h"
#include "output/CaptureOutput.h"
#include "output/ScreenCapture.h"
#include "output/TFrmImprime.h"
#include "platform/Application.h"
#include "screens/PhosphorScreen.h"
#include "shell/TForm1.h"
#include "tests/FakeServices.h"
#include "tests/output/PrintHarness.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cups/cups.h>

#include <csignal>
#include <memory>
#include <sys/prctl.h>

using namespace prismela;
using namespace prismela::test;

namespace {

// Drives the real main form through pastes and prints while the clipboard or the print scheduler
// misbehaves, and checks that nothing but the expected words comes out. The scheduler is started
// before the form exists, and the CUPS client library is pointed at it, so that the form's
// printing lands in the test's own queue. Each data row then prepares the clipboard, does one
// thing to the form, reads the queue, puts the queue right again and only then compares. The form,
// the scheduler and the clipboard's outside owner are shared by the rows, which is why each row
// has to undo its own upset.
const QString kQueue = QStringLiteral("Mishap");

// A CUPS scheduler of the test's own, on a socket in a folder of its own,
// with one queue that prints to /dev/null. It dies with the test.
class PrivateScheduler {
public:
    // Empty when it runs; else why not.
    QString start()
    {
        // The order matters: folders, then the two configuration files inside them, then the
        // daemon that reads both, then the queue. The first step that is seen to fail ends the
        // start with its reason, which the caller shows as the cause of the skip.
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        for (const char* sub : {"conf/ppd", "spool/tmp", "cache", "state", "log"})
            QDir(m_dir.path()).mkpath(QString::fromLatin1(sub));
        write("conf/cupsd.conf", "Listen " + socket().toLocal8Bit() +
                                     "\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                                     "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n");
        const QByteArray root = m_dir.path().toLocal8Bit();
        // FileDevice Yes is what lets CUPS accept a file: address for a queue; without it the
        // lpadmin call below would be refused.
        write("conf/cups-files.conf", "ServerRoot " + root + "/conf\nRequestRoot " + root + "/spool\nTempDir " + root +
                                          "/spool/tmp\nCacheDir " + root + "/cache\nStateDir " + root +
                                          "/state\nErrorLog " + root + "/log/error_log\nAccessLog " + root +
                                          "/log/access_log\nPageLog " + root + "/log/page_log\nFileDevice Yes\n");
        // Runs in the child between fork and exec: the kernel then kills cupsd when its parent
        // dies, even by a crash that runs no destructor.
        m_cupsd.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        // With -f the daemon stays in the foreground, so the process started here is the scheduler
        // itself and its id is the right one for pause() and resume().
        m_cupsd.start(QStringLiteral("/usr/sbin/cupsd"),
                      {QStringLiteral("-f"), QStringLiteral("-c"), m_dir.filePath(QStringLiteral("conf/cupsd.conf")),
                       QStringLiteral("-s"), m_dir.filePath(QStringLiteral("conf/cups-files.conf"))});
        if (!m_cupsd.waitForStarted())
            return QStringLiteral("cupsd does not start here");
        // The process exists before its socket answers, so lpstat is tried up to 100 times, 100 ms
        // apart: about ten seconds of pauses. Running out is not reported here; the lpadmin call
        // that follows then fails and gives the reason.
        for (int i = 0; i < 100 && !tool(QStringLiteral("lpstat"), {QStringLiteral("-r")}); ++i)
            QThread::msleep(100);
        if (!tool(QStringLiteral("lpadmin"), {QStringLiteral("-p"), kQueue, QStringLiteral("-E"), QStringLiteral("-v"),
                                              QStringLiteral("file:///dev/null")}))
            return QStringLiteral("the private scheduler takes no queue: ") + m_dir.filePath("log/error_log");
        return {};
    }
    ~PrivateScheduler()
    {
        // A stopped process does not act on SIGTERM until it is continued, so without this the
        // wait below would run to its time limit.
        resume();
        m_cupsd.terminate();
        m_cupsd.waitForFinished();
    }
    QString socket() const { return m_dir.filePath(QStringLiteral("cups.sock")); }
    void pause() { ::kill(pid_t(m_cupsd.processId()), SIGSTOP); }
    void resume() { ::kill(pid_t(m_cupsd.processId()), SIGCONT); }

    // A CUPS command on this scheduler.
    bool tool(const QString& program, QStringList arguments) const
    {
        // Waits for the command at most QProcess's default 30 seconds; a timeout or a non-zero
        // exit code gives false. The scheduler must not be paused, or the command has nobody to
        // answer it. What the command writes to its error channel shows in the test's own output.
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The server option comes first so that it already holds when the command reaches the
        // options that need the scheduler.
        process.start(program, QStringList{QStringLiteral("-h"), socket()} + arguments);
        return process.waitForFinished() && process.exitCode() == 0;
    }
    // The titles of the jobs that the queue holds.
    QStringList jobs() const
    {
        http_t* http = httpConnect2(socket().toLocal8Bit().constData(), 0, nullptr, AF_UNSPEC,
                                    HTTP_ENCRYPTION_NEVER, 1, 5000, nullptr);
        cups_job_t* jobs = nullptr;
        // Asks for everybody's jobs that are not finished; held jobs and those waiting on a
        // stopped queue count among them. A failed request gives -1, so the loop does not run and
        // the list stays empty.
        const int count = cupsGetJobs2(http, &jobs, kQueue.toLocal8Bit().constData(), 0, CUPS_WHICHJOBS_ACTIVE);
        QStringList titles;
        for (int i = 0; i < count; ++i)
            titles << QString::fromUtf8(jobs[i].title);
        cupsFreeJobs(count, jobs);
        httpClose(http);
        return titles;
    }

private:
    // `name` is relative to the temporary folder, and its subfolder must already exist, since
    // opening a file creates no folders.
    void write(const char* name, const QByteArray& text)
    {
        QFile file(m_dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Declared before the process, so destroyed after it: the folder is removed once the daemon
    // that writes there has gone.
    QTemporaryDir m_dir;
    QProcess m_cupsd;
};

enum class Mishap {
    PasteCtrlV,
    PasteShiftInsert,
    PasteFromTheMenu,
    PrintStalledScheduler,
    PrintStoppedQueue,
    PrintHoldingQueue
};
// NotInvolved leaves the clipboard as the row found it; the printing rows use it.
enum class ClipboardState { OwnerGone, Empty, NotInvolved };

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Adds 1 for a paint event and 0 for the rest. Only events sent to the watched widget
        // itself count, not those of its children, and returning false lets each one go on to the
        // widget.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Finds the dialog among the application's top-level widgets, so the form that creates it must
// exist first. When there is none the program aborts, hence no return after the loop.
TFrmImprime& sizeDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<TFrmImprime*>(widget))
            return *dialog;
    qFatal("no size dialog");
}

}  // namespace

// Lets the two enums travel in the data table's columns and be fetched from them. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(Mishap)
Q_DECLARE_METATYPE(ClipboardState)

class TestMishaps : public QObject {
    Q_OBJECT
public:
    explicit TestMishaps(FakeServices& fakes) : m_fakes(fakes) {}

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (private_x_server.sh)");
        if (const QString why = m_scheduler.start(); !why.isEmpty())
            QSKIP(qPrintable(why));
        // Before anything in the program asks CUPS anything.
        qputenv("CUPS_SERVER", m_scheduler.socket().toLocal8Bit());
        // Drops the server name the library may already hold, so that the next request takes it
        // from CUPS_SERVER.
        cupsSetServer(nullptr);
        m_form = std::make_unique<TForm1>(m_fakes.services());
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        // Answers in place of the print dialog. The result is true only if the printer kept the
        // queue's name, so a name that was not taken counts as a refused dialog.
        m_form->Output->setPrintDialog([](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::NativeFormat);
            printer.setPrinterName(kQueue);
            return printer.printerName() == kQueue;
        });
    }
    // Destroys the form while the application, the fake services and the scheduler still live.
    // After a skipped start the pointer is empty and this does nothing.
    void cleanupTestCase() { m_form.reset(); }

    void nothingBreaks_data()
    {
        QTest::addColumn<Mishap>("mishap");
        QTest::addColumn<ClipboardState>("clipboard");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("told");
        QTest::addColumn<int>("jobs");
        // A paste row expects no error, no message and no job.
        const auto paste = [](const char* name, Mishap how, ClipboardState state) {
            QTest::newRow(name) << how << state << QString() << QString() << 0;
        };
        paste("Ctrl+V, the clipboard's owner gone", Mishap::PasteCtrlV, ClipboardState::OwnerGone);
        paste("Shift+Insert, the clipboard's owner gone", Mishap::PasteShiftInsert, ClipboardState::OwnerGone);
        paste("the menu's paste, the owner gone with the menu up", Mishap::PasteFromTheMenu, ClipboardState::OwnerGone);
        paste("Ctrl+V, an empty clipboard", Mishap::PasteCtrlV, ClipboardState::Empty);
        // The values follow the order of the columns. Here an error and no job are expected; the
        // two rows below expect a message instead, with one job left in the queue.
        QTest::newRow("print, the scheduler stalled")
            << Mishap::PrintStalledScheduler << ClipboardState::NotInvolved
            << "Le service d'impression ne répond pas" << QString() << 0;
        QTest::newRow("print, the queue stopped")
            << Mishap::PrintStoppedQueue << ClipboardState::NotInvolved << QString()
            << "Le document est dans la file d'attente de « Mishap », mais cette imprimante est arrêtée : il sera "
               "imprimé quand elle reprendra."
            << 1;
        QTest::newRow("print, the queue holding its jobs")
            << Mishap::PrintHoldingQueue << ClipboardState::NotInvolved << QString()
            << "Le document est dans la file d'attente de « Mishap », mais il y est retenu : il ne sera imprimé que "
               "lorsqu'on l'y libérera."
            << 1;
    }
    void nothingBreaks()
    {
        QFETCH(Mishap, mishap);
        QFETCH(ClipboardState, clipboard);
        QFETCH(QString, error);
        QFETCH(QString, told);
        QFETCH(int, jobs);
        m_fakes.errors.texts.clear();
        m_fakes.messages.texts.clear();
        // On the phosphor screen the memo has the focus on entry.
        m_form->SBLumino->click();
        QTest::qWait(100);
        auto* memo = m_form->findChild<Memo*>(QStringLiteral("MemoE3"));
        QVERIFY(memo);
        memo->setFocus();
        const QString memoText = memo->toPlainText();
        // Taken before the mishap, for comparison with the same capture at the end.
        const QImage screen = clipboardCapture(m_form->currentScreen().capture());

        std::unique_ptr<QMenu> menu;
        if (mishap == Mishap::PasteFromTheMenu) {
            // The menu is built while there is text to paste, because Qt enables its paste action
            // from the clipboard's state at that moment, and a disabled action ignores trigger().
            // The owner is killed only afterwards.
            giveClipboardTo(QStringLiteral("bonjour"));
            menu.reset(memo->createStandardContextMenu());
        }
        if (clipboard == ClipboardState::OwnerGone)
            leaveClipboardOwnerless();
        else if (clipboard == ClipboardState::Empty)
            emptyClipboard();

        PaintCounter counter(m_form.get());
        QTimer repaints;
        connect(&repaints, &QTimer::timeout, m_form.get(), qOverload<>(&QWidget::update));
        // Asks for a repaint every 50 ms. Both the timer and the paint need a running event loop,
        // so a print() that blocked it would leave the count at 0.
        repaints.start(50);
        switch (mishap) {
        case Mishap::PasteCtrlV:
            QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
            break;
        case Mishap::PasteShiftInsert:
            QTest::keyClick(memo, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Mishap::PasteFromTheMenu:
            for (QAction* action : menu->actions())
                if (action->objectName() == QLatin1String("edit-paste"))
                    action->trigger();
            break;
        case Mishap::PrintStalledScheduler:
            // Nothing between pause and resume can return early, and the resume comes before the
            // queue is read: the commands below need a scheduler that answers.
            m_scheduler.pause();
            print();
            m_scheduler.resume();
            break;
        case Mishap::PrintStoppedQueue:
            // A disabled queue still accepts jobs but prints none, so the document stays there to
            // be counted.
            QVERIFY(m_scheduler.tool(QStringLiteral("cupsdisable"), {kQueue}));
            // Prepared before the button is pressed, because the click does not return until the
            // printing is over.
            answerSizeDialog(sizeDialog(), -1, Answer::OK);
            print();
            break;
        case Mishap::PrintHoldingQueue:
            // Each job that arrives from now on is held until someone releases it.
            QVERIFY(m_scheduler.tool(QStringLiteral("lpadmin"),
                                     {QStringLiteral("-p"), kQueue, QStringLiteral("-o"),
                                      QStringLiteral("job-hold-until-default=indefinite")}));
            answerSizeDialog(sizeDialog(), -1, Answer::OK);
            print();
            break;
        }
        repaints.stop();
        // Read before the cancel below empties the queue. The comparisons wait until the queue is
        // set right, since a failing one leaves the function at once.
        const QStringList queued = m_scheduler.jobs();
        // Set right for the next row.
        m_scheduler.tool(QStringLiteral("cancel"), {QStringLiteral("-a"), kQueue});
        m_scheduler.tool(QStringLiteral("cupsenable"), {kQueue});
        m_scheduler.tool(QStringLiteral("lpadmin"), {QStringLiteral("-p"), kQueue, QStringLiteral("-o"),
                                                     QStringLiteral("job-hold-until-default=no-hold")});

        QCOMPARE(memo->toPlainText(), memoText);
        QCOMPARE(m_fakes.errors.texts, error.isEmpty() ? QStringList() : QStringList{error});
        QCOMPARE(m_fakes.messages.texts, told.isEmpty() ? QStringList() : QStringList{told});
        // Titled after the screen shown.
        QCOMPARE(queued, QStringList(jobs, QStringLiteral("Prismela - Les luminophores")));
        QVERIFY(clipboardCapture(m_form->currentScreen().capture()) == screen);
        // The window went on repainting while the scheduler kept silent.
        if (mishap == Mishap::PrintStalledScheduler)
            QVERIFY(counter.paints > 0);
    }

private:
    // The toolbar's button, as the pupil presses it.
    void print() { m_form->SPPrint->click(); }

    // Another program takes the clipboard with `text`, and this one sees it.
    void giveClipboardTo(const QString& text)
    {
        // An owner still running is kept, whatever text is asked for. In the menu's row the second
        // call therefore changes nothing, and the program killed is the one the menu was built
        // with.
        if (m_owner.state() != QProcess::NotRunning)
            return;
        if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
            QSKIP("xclip is needed to own the clipboard from outside");
        // With -quiet xclip stays in the foreground, so killing this process really removes the
        // clipboard's owner.
        m_owner.start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                                QStringLiteral("clipboard")});
        QVERIFY(m_owner.waitForStarted());
        m_owner.write(text.toUtf8());
        // xclip reads its input to the end before it takes the clipboard, so the channel has to be
        // closed.
        m_owner.closeWriteChannel();
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), text);
    }
    // That program is killed: the clipboard is left with no owner.
    void leaveClipboardOwnerless()
    {
        giveClipboardTo(QStringLiteral("bonjour"));
        m_owner.kill();
        // Waiting also brings the process back to NotRunning, without which the next row could not
        // start a new owner.
        m_owner.waitForFinished();
        QTest::qWait(200);
    }
    // This program takes the clipboard, then lets it go empty.
    void emptyClipboard()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("bonjour"));
        QGuiApplication::clipboard()->clear();
        QTest::qWait(200);
    }

    // Declared first, so destroyed last, after the form that prints through it.
    PrivateScheduler m_scheduler;
    FakeServices& m_fakes;
    std::unique_ptr<TForm1> m_form;
    QProcess m_owner;
};

int main(int argc, char** argv)
{
    // Declared first because the application and the test both keep using it; they are destroyed
    // before it.
    FakeServices fakes;
    Application app(argc, argv, fakes.errors);
    TestMishaps test(fakes);
    return QTest::qExec(&test, argc, argv);
}
#include "test_mishaps.moc"
