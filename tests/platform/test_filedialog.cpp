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

    // What Qt's dialog keeps of itself is written nowhere: neither in the
    // user's settings nor anywhere else.
    void dialogStateKeptNowhere()
    {
        {
            QFileDialog dialog;
            QtFileDialog::prepare(dialog);
        }
        QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
        settings.setValue(QStringLiteral("FileDialog/lastVisited"), QStringLiteral("file:///tmp"));
        settings.sync();
        QVERIFY2(settings.fileName().startsWith(QStringLiteral("/dev/null/")), qPrintable(settings.fileName()));
        QCOMPARE(settings.status(), QSettings::AccessError);
        QVERIFY(!QFile::exists(settings.fileName()));
    }
};

int main(int argc, char** argv)
{
    TestFileDialog test;
    QApplication app(argc, argv);
    QtFileDialog::keepNoState();
    return QTest::qExec(&test, argc, argv);
}

#include "test_filedialog.moc"
