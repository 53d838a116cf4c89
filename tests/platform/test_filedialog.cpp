/*
 * Checks that a QFileDialog passed through QtFileDialog::prepare offers no way to change files,
 * and that what it saves about itself lands in a temporary folder. main calls keepNoState on the
 * application before the tests run. The test object outlives the application, so that the path one
 * test records can be checked once QApplication is gone.
 */
#include "FileDialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace prismela;

class TestFileDialog : public QObject {
    Q_OBJECT
private slots:
    // Nothing in either dialog renames, deletes or makes a folder.
    void dialogsTouchNoFile_data()
    {
        QTest::addColumn<QFileDialog::AcceptMode>("mode");
        QTest::newRow("open") << QFileDialog::AcceptOpen;
        QTest::newRow("save") << QFileDialog::AcceptSave;
    }
    void dialogsTouchNoFile()
    {
        QFETCH(QFileDialog::AcceptMode, mode);
        QTemporaryDir dir;
        QFileDialog dialog(nullptr, QString(), dir.path(), QStringLiteral("Images PNG (*.png)"));
        dialog.setAcceptMode(mode);
        QtFileDialog::prepare(dialog);
        // A child of a window that isn't shown is never visible, so without this call the check on
        // the newFolderButton would pass whatever prepare did.
        dialog.show();

        QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
        QVERIFY(dialog.testOption(QFileDialog::ReadOnly));
        auto* newFolder = dialog.findChild<QToolButton*>(QStringLiteral("newFolderButton"));
        QVERIFY(newFolder);
        QVERIFY(!newFolder->isVisible());
        for (const char* name : {"qt_rename_action", "qt_delete_action", "qt_new_folder_action"}) {
            auto* action = dialog.findChild<QAction*>(QLatin1String(name));
            QVERIFY2(action, name);
            QVERIFY2(!action->isEnabled(), name);
        }
    }

    // What Qt's dialog keeps of itself goes to the private folder, not to
    // the user's settings (the folder's end is checked once the
    // application is gone, in main).
    void dialogStateStaysPrivate()
    {
        {
            // The inner block ends the dialog's life before the checks: QFileDialog writes its
            // state as it is destroyed.
            QFileDialog dialog;
            QtFileDialog::prepare(dialog);
        }
        const QString kept = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
        privateFolder = QFileInfo(kept).absolutePath();
        QVERIFY2(kept.startsWith(QDir::tempPath() + QStringLiteral("/prismela-")), qPrintable(kept));
        QVERIFY2(QFile::exists(kept), qPrintable(kept));
    }

public:
    QString privateFolder;
};

int main(int argc, char** argv)
{
    TestFileDialog test;
    int failures = 0;
    {
        QApplication app(argc, argv);
        QtFileDialog::keepNoState(app);
        failures = QTest::qExec(&test, argc, argv);
    }
    // The path stays empty when dialogStateStaysPrivate did not run, for instance when the command
    // line selects another test; there is then no folder to look for.
    if (!test.privateFolder.isEmpty() && QDir(test.privateFolder).exists()) {
        qWarning("FAIL: the dialog's private folder outlived the application: %s", qPrintable(test.privateFolder));
        ++failures;
    }
    return failures;
}

#include "test_filedialog.moc"
