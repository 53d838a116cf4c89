#pragma once
#include "platform/FileDialog.h"

namespace prismela {

// The file dialogs started in the folders a school chose: the open dialog in
// `pictures` instead of the folder it is given, the save dialog in
// `saveFolder` with the name it proposes. An empty folder changes nothing.
class FolderDialogs final : public FileDialog {
public:
    FolderDialogs(FileDialog& dialogs, QString pictures, QString saveFolder);

    QString getOpenFileName(QWidget* parent, const QString& directory, const QString& filter) override;
    QString getSaveFileName(QWidget* parent, const QString& proposed, const QString& filter) override;

private:
    FileDialog& m_dialogs;
    QString m_pictures;
    QString m_saveFolder;
};

}  // namespace prismela
