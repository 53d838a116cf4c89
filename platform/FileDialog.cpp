#include "FileDialog.h"

#include "LinkAwareSaveDialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>

namespace prismela {

namespace {

QString run(QFileDialog& dialog)
{
    QtFileDialog::prepare(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

}  // namespace

void QtFileDialog::prepare(QFileDialog& dialog)
{
    // Read-only takes renaming and deleting away, but leaves the new folder
    // of the button and of the context menu, which shows only with the button.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
    if (auto* newFolder = dialog.findChild<QToolButton*>(QStringLiteral("newFolderButton")))
        newFolder->hide();
    if (auto* newFolder = dialog.findChild<QAction*>(QStringLiteral("qt_new_folder_action")))
        newFolder->setEnabled(false);
}

QString QtFileDialog::getOpenFileName(QWidget* parent, const QString& directory, const QString& filter)
{
    QFileDialog dialog(parent, QString(), directory, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return run(dialog);
}

QString QtFileDialog::getSaveFileName(QWidget* parent, const QString& proposed, const QString& filter)
{
    LinkAwareSaveDialog dialog(parent, proposed, filter);
    return run(dialog);
}

void QtFileDialog::keepNoState(QCoreApplication& app)
{
    auto* folder = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/prismela-XXXXXX"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder->path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder->path());
    QObject::connect(&app, &QObject::destroyed, [folder] { delete folder; });
}

}  // namespace prismela
