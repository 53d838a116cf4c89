#include "FileDialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>

namespace prismela::FileDialog {

namespace {

OpenFileAnswer& openFileAnswer()
{
    static OpenFileAnswer answer;
    return answer;
}

SaveFileAnswer& saveFileAnswer()
{
    static SaveFileAnswer answer;
    return answer;
}

QString run(QFileDialog& dialog)
{
    prepare(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

}  // namespace

void prepare(QFileDialog& dialog)
{
    // Read-only takes renaming and deleting away, but leaves the new folder
    // of the button and of the context menu, which shows only with the button.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
    if (auto* newFolder = dialog.findChild<QToolButton*>(QStringLiteral("newFolderButton")))
        newFolder->hide();
    if (auto* newFolder = dialog.findChild<QAction*>(QStringLiteral("qt_new_folder_action")))
        newFolder->setEnabled(false);
}

QString getOpenFileName(QWidget* parent, const QString& directory, const QString& filter)
{
    if (openFileAnswer())
        return openFileAnswer()(directory, filter);
    QFileDialog dialog(parent, QString(), directory, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return run(dialog);
}

QString getSaveFileName(QWidget* parent, const QString& proposed, const QString& filter)
{
    if (saveFileAnswer())
        return saveFileAnswer()(proposed, filter);
    QFileDialog dialog(parent, QString(), proposed, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    return run(dialog);
}

void setOpenFileAnswer(OpenFileAnswer answer)
{
    openFileAnswer() = std::move(answer);
}

void setSaveFileAnswer(SaveFileAnswer answer)
{
    saveFileAnswer() = std::move(answer);
}

void keepNoState(QCoreApplication& app)
{
    auto* folder = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/prismela-XXXXXX"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder->path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder->path());
    QObject::connect(&app, &QObject::destroyed, [folder] { delete folder; });
}

}  // namespace prismela::FileDialog
