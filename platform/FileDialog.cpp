#include "platform/FileDialog.h"

#include "platform/LinkAwareSaveDialog.h"

#include <QAction>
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
    // An empty selection gives an empty string here, the same answer as a cancel.
    return dialog.selectedFiles().value(0);
}

}  // namespace

void QtFileDialog::prepare(QFileDialog& dialog)
{
    // Read-only takes renaming and deleting away, but leaves the new folder
    // of the button and of the context menu, which shows only with the button.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
    // The options must be set first: turning the native dialog off is what gives Qt's widgets to
    // search. These object names are internal to Qt, so a lookup that finds nothing is passed
    // over.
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

void QtFileDialog::keepNoState()
{
    // A folder that cannot exist: below a device, which no one can make a
    // folder of. Qt reads nothing there and fails to write, silently.
    const QString nowhere = QStringLiteral("/dev/null/prismela");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
}

}  // namespace prismela
