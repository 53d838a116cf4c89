/*
 * Checks that file dialogs set up by QtFileDialog::prepare offer no way to alter files, and that
 * Qt's own dialog settings never reach the disk. The program's main makes one keepNoState call
 * before the tests run, so each dialog here is built after it. One test inspects a shown dialog's
 * options, button and actions in open and save mode; the other destroys a dialog, then looks for
 * what it left.
 */
#include "platform/FileDialog.h"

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
        // Until the dialog is shown, isVisible() is false for all its children, and the check on
        // the new-folder button would pass whatever prepare did.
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

    // What Qt's dialog keeps of itself is written nowhere: no file that a
    // killed program would leave behind, nothing in the user's settings.
    void dialogStateIsKeptNowhere()
    {
        {
            // QFileDialog saves its state in its destructor, so the inner scope must end before
            // the settings are examined.
            QFileDialog dialog;
            QtFileDialog::prepare(dialog);
        }
        QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
        QVERIFY(settings.childGroups().isEmpty());
        const QFileInfo kept(settings.fileName());
        QVERIFY2(!kept.exists(), qPrintable(kept.filePath()));
        QVERIFY2(!QFileInfo::exists(kept.absolutePath()), qPrintable(kept.absolutePath()));
        // setValue only changes memory; sync attempts the write, and its failure is what status()
        // then reports.
        settings.setValue(QStringLiteral("probe"), 1);
        settings.sync();
        QCOMPARE(settings.status(), QSettings::AccessError);
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QtFileDialog::keepNoState();
    TestFileDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_filedialog.moc"
