/*
 * Stands in front of Qt's own acceptance of a save name: a symbolic link that leads to no folder
 * gets its own question, and other names go straight to the base dialog.
 */
#include "platform/LinkAwareSaveDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace prismela {

LinkAwareSaveDialog::LinkAwareSaveDialog(QWidget* parent, const QString& proposed, const QString& filter)
    : QFileDialog(parent, QString(), proposed, filter)
{
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setDefaultSuffix(QStringLiteral("png"));
}

QString LinkAwareSaveDialog::linkQuestion(const QFileInfo& link)
{
    const QString target = QDir::toNativeSeparators(link.symLinkTarget());
    // exists() follows the link, so it is false for a link whose target is gone.
    const QString what = link.exists()
                             ? QStringLiteral("%1 existe déjà : c'est un lien symbolique vers %2.\n"
                                              "Voulez-vous remplacer le lien par le dessin ? %2 restera tel quel.")
                             : QStringLiteral("%1 existe déjà : c'est un lien symbolique vers %2, qui n'existe pas.\n"
                                              "Voulez-vous remplacer le lien par le dessin ?");
    // Both values go in by one arg() call: a file name that itself contains "%2" is not
    // substituted again.
    return what.arg(link.fileName(), target);
}

void LinkAwareSaveDialog::accept()
{
    const QFileInfo chosen(selectedFiles().value(0));
    // A link to a folder opens the folder, as Qt does.
    if (!chosen.isSymbolicLink() || chosen.isDir()) {
        QFileDialog::accept();
        return;
    }
    // Any answer but Yes returns with the dialog still open, so another name can be chosen.
    if (QMessageBox::warning(this, windowTitle(), linkQuestion(chosen), QMessageBox::Yes | QMessageBox::No,
                             QMessageBox::No) != QMessageBox::Yes)
        return;
    // Asked already: Qt's own question would only ask it again.
    setOption(QFileDialog::DontConfirmOverwrite, true);
    QFileDialog::accept();
    // Put back because the base accept() may leave the dialog open for another name.
    setOption(QFileDialog::DontConfirmOverwrite, false);
}

}  // namespace prismela
