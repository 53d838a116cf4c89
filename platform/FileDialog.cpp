#include "FileDialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QSettings>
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
    QFileDialog dialog(parent, QString(), proposed, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    return run(dialog);
}

void QtFileDialog::keepNoState()
{
    // /dev/null is no folder: Qt can neither read a state there nor make the
    // folder to write one, and tries nothing anywhere else.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

}  // namespace prismela
