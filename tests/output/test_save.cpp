/*
 * Checks that saving a drawing writes the right PNG, and that a cancelled or failed save leaves
 * the folder and the picture as they were. A fake file dialog returns the path held in a shared
 * member and the messages shown collect in a list, so a test sets the path, saves, then looks at
 * the list and the folder. Surfaces and output are rebuilt around each test, but the temporary
 * folder lasts for the whole run. Later tests therefore compare it with a listing taken just
 * before the save.
 */
#include "platform/QtSurface.h"
#include "tests/FakeServices.h"
#include "tests/output/OutputFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <csignal>

using namespace prismela;
using namespace prismela::test;

namespace {

// Files beyond a few bytes cannot be written while it lives, as on a full
// disk: the write fails part-way.
class FileSizeCap {
public:
    // The signal is ignored before the limit drops, because SIGXFSZ ends the process by default.
    // Once it is ignored, write() fails with an error instead, which the save can report.
    explicit FileSizeCap(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_kept);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit capped = m_kept;
        // Lowers the soft limit alone: with the hard limit kept, an ordinary process may raise the
        // soft one again in the destructor.
        capped.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    // The limit goes back up first, so no write can meet the cap once the old signal handler is in
    // place again.
    ~FileSizeCap()
    {
        setrlimit(RLIMIT_FSIZE, &m_kept);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_kept{};
    void (*m_signal)(int) = nullptr;
};

}  // namespace

class TestSave : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    FakeServices fakes;
    // Refers into fakes, which must therefore be declared before it.
    QStringList& messages = fakes.messages.texts;
    // Path the fake dialog gives back; left empty, it stands for a cancelled dialog.
    QString answer;
    QString proposed;
    QString filter;
    TestPrintForms forms;
    std::unique_ptr<Surfaces> surfaces;
    std::unique_ptr<CaptureOutput> output;

    // copy() gives the snapshot pixels of its own, so a later change to the surface shows up when
    // the two are compared.
    QImage paintSurface() { return imageOf(surfaces->paint().picture()).copy(); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Set once, since fakes outlives the single tests. The lambda reads the answer when the
        // dialog is asked for, so a test may change it right up to its call of saveDrawing().
        fakes.files.saveAnswer = [this](const QString& offered, const QString& filters) {
            proposed = offered;
            filter = filters;
            return answer;
        };
    }

    void init()
    {
        // Messages left from an earlier test would spoil the counts, and a left-over answer would
        // turn the cancel test into a real save.
        messages.clear();
        answer.clear();
        surfaces = std::make_unique<Surfaces>();
        // Whatever screen is current: Ctrl+S saves the paint screen's capture.
        output = std::make_unique<CaptureOutput>(forms.forms(), [this] { return surfaces->captureOf(1); }, nullptr,
                                                 fakes.services());
    }

    void cleanup()
    {
        // The output goes first because its capture function reads surfaces.
        output.reset();
        surfaces.reset();
    }

    // The colouring as printing gives it: 480 x 365, without the silver band.
    void savesWhatPrintingGives()
    {
        // A file already stands under this name, so the save has to replace it, not merely create
        // one.
        answer = dir.filePath(QStringLiteral("coloriage.png"));
        QFile old(answer);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older picture");
        old.close();
        // The file that takes its place keeps its permissions.
        const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
        QVERIFY(old.setPermissions(permissions));

        output->saveDrawing(surfaces->captureOf(6));

        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QCOMPARE(proposed, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) +
                               QStringLiteral("/coloriage.png"));
        QCOMPARE(filter, QStringLiteral("Images PNG (*.png)"));
        QFile saved(answer);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // QImage also recognises other formats by their content, so loading the file would not
        // prove by itself that it is a PNG.
        QVERIFY(saved.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8));
        const QImage back(answer);
        QCOMPARE(back.size(), QSize(480, 365));
        QCOMPARE(back.convertToFormat(QImage::Format_RGB888),
                 paintSurface().copy(0, 0, 480, 365).convertToFormat(QImage::Format_RGB888));
        // The exact list holds because Qt Test runs the slots in the order they are declared, and
        // the tests that put other files in this folder come later.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("coloriage.png")});
        // permissions() also reports the rights of the current user, which are not part of the
        // value set above; masking them leaves the owner and group bits to compare.
        QCOMPARE(QFileInfo(answer).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), permissions);
    }

    void cancelWritesNothing()
    {
        const QImage before = paintSurface();
        const QStringList files = QDir(dir.path()).entryList(QDir::Files);
        // The answer is still empty from init(), so the dialog counts as cancelled.
        output->saveDrawing(surfaces->captureOf(6));
        QVERIFY(messages.isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), files);
        QCOMPARE(paintSurface(), before);
    }

    // Each failure names the file and why, leaves no file behind and the
    // picture as it was.
    void failuresAreTold_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("capBytes");  // 0: no cap on file sizes
        QTest::addColumn<QString>("reason");
        // The files and the folder made here exist before the first row runs, so they belong to
        // the listing a row takes before it saves.
        const QString notAFolder = dir.filePath(QStringLiteral("fichier"));
        QFile file(notAFolder);
        file.open(QIODevice::WriteOnly);
        QDir(dir.path()).mkdir(QStringLiteral("dossier"));

        QTest::newRow("no such folder") << dir.filePath(QStringLiteral("absent/coloriage.png")) << 0
                                        << "le dossier n'existe pas";
        QTest::newRow("a file for a folder") << notAFolder + QStringLiteral("/coloriage.png") << 0
                                             << "le dossier n'existe pas";
        QTest::newRow("the name of a folder") << dir.filePath(QStringLiteral("dossier")) << 0
                                              << "c'est le nom d'un dossier";
        // No file can be made in /proc, even by root.
        QTest::newRow("a folder that refuses") << "/proc/coloriage.png" << 0 << "n'accepte pas d'y écrire";
        // A PNG begins with an 8-byte signature, so a cap of 16 bytes lets the file begin and
        // stops it soon after: the failure comes in the middle of writing.
        QTest::newRow("full disk") << dir.filePath(QStringLiteral("plein.png")) << 16 << "disque plein";
        // Even for the administrator, who could write it: its owner protected it.
        const QString protectedFile = dir.filePath(QStringLiteral("protege.png"));
        QFile older(protectedFile);
        older.open(QIODevice::WriteOnly);
        older.write("the teacher's page");
        older.close();
        older.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        QTest::newRow("a write-protected file") << protectedFile << 0 << "le fichier est protégé en écriture";
    }
    void failuresAreTold()
    {
        QFETCH(QString, path);
        QFETCH(int, capBytes);
        QFETCH(QString, reason);
        const QStringList filesBefore = everythingIn(dir.path());
        // Also empty when there is nothing to read at the path; a file newly made in the folder
        // shows up in the listing instead.
        const QByteArray contentBefore = contentOf(path);
        const QImage before = paintSurface();
        answer = path;
        {
            // The cap applies to the whole process, so it ends with this block, before the checks
            // and whatever the test itself writes. A row with 0 leaves the optional empty.
            std::optional<FileSizeCap> cap;
            if (capBytes)
                cap.emplace(rlim_t(capBytes));
            output->saveDrawing(surfaces->captureOf(6));
        }
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(reason), qPrintable(messages.first()));
        QVERIFY2(messages.first().contains(path), qPrintable(messages.first()));
        QCOMPARE(everythingIn(dir.path()), filesBefore);
        QCOMPARE(contentOf(path), contentBefore);
        QCOMPARE(paintSurface(), before);
    }

    // A link under the chosen name is replaced by the saved file, whatever
    // it points to: nothing is written, made or changed outside the folder.
    void linksAreReplacedNeverFollowed_data()
    {
        QTest::addColumn<QString>("target");  // relative to the other folder, or to this one with "./"
        QTest::addColumn<bool>("targetExists");
        QTest::addColumn<bool>("targetProtected");
        QTest::newRow("link to a file of the folder") << "./autre.png" << true << false;
        QTest::newRow("link to a file outside the folder") << "dehors.png" << true << false;
        QTest::newRow("link to a write-protected file outside") << "protege.png" << true << true;
        QTest::newRow("dangling link") << "nulle-part.png" << false << false;
    }
    void linksAreReplacedNeverFollowed()
    {
        QFETCH(QString, target);
        QFETCH(bool, targetExists);
        QFETCH(bool, targetProtected);
        QTemporaryDir outside;
        // "./autre.png" loses its first two characters and lands in the folder saved to; the other
        // names go to the outside one.
        const QString targetPath = target.startsWith(QStringLiteral("./")) ? dir.filePath(target.mid(2))
                                                                          : outside.filePath(target);
        if (targetExists) {
            QFile file(targetPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("the file the link points to");
            file.close();
            if (targetProtected)
                QVERIFY(file.setPermissions(QFileDevice::ReadOwner));
        }
        answer = dir.filePath(QStringLiteral("lien.png"));
        QVERIFY(QFile::link(targetPath, answer));
        // Runs on the early return of a failed check too. Otherwise lien.png would stay in the
        // shared folder and the next row could not make its link.
        const auto removeMade = qScopeGuard([&] {
            QFile::remove(answer);
            QFile::remove(targetPath);
        });
        const QStringList outsideBefore = everythingIn(outside.path());
        // Listed with the link already in place: the saved file takes over the same name, so both
        // listings should match.
        const QStringList folderBefore = everythingIn(dir.path());
        const QByteArray targetBefore = contentOf(targetPath);

        output->saveDrawing(surfaces->captureOf(6));

        // Success is expected even when the target is write-protected, because the link is what
        // gets replaced. Protection counts for a real file under the chosen name, as in
        // failuresAreTold().
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        const QFileInfo saved(answer);
        // isFile() follows links and would accept one left in place, so this check has to go with
        // it.
        QVERIFY(!saved.isSymbolicLink());
        QVERIFY(saved.isFile());
        QCOMPARE(QImage(answer).size(), QSize(480, 365));
        // For the dangling link this shows that the missing target was not created, which
        // contentOf() could not tell from an empty file.
        QCOMPARE(QFile::exists(targetPath), targetExists);
        QCOMPARE(contentOf(targetPath), targetBefore);
        QCOMPARE(everythingIn(outside.path()), outsideBefore);
        // No temporary file left beside it.
        QCOMPARE(everythingIn(dir.path()), folderBefore);
    }

private:
    // Hidden entries included: a temporary file left behind would be one.
    static QStringList everythingIn(const QString& folder)
    {
        // System is needed for the dangling link: without it Qt leaves out links whose target does
        // not exist, and the listing would differ before and after the save. Sorting by name keeps
        // two listings comparable.
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }
    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

QTEST_MAIN(TestSave)
#include "test_save.moc"
