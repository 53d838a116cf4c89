/*
 * Swaps the starting folder when one is set, then forwards the request to the wrapped dialogs,
 * whose answer comes back unchanged.
 */
#include "platform/FolderDialogs.h"

#include <QFileInfo>

#include <utility>

namespace prismela {

// dialogs is held by reference and must outlive this object.
FolderDialogs::FolderDialogs(FileDialog& dialogs, QString pictures, QString saveFolder)
    : m_dialogs(dialogs), m_pictures(std::move(pictures)), m_saveFolder(std::move(saveFolder))
{
}

QString FolderDialogs::getOpenFileName(QWidget* parent, const QString& directory, const QString& filter)
{
    return m_dialogs.getOpenFileName(parent, m_pictures.isEmpty() ? directory : m_pictures, filter);
}

QString FolderDialogs::getSaveFileName(QWidget* parent, const QString& proposed, const QString& filter)
{
    // With m_saveFolder "/b", a proposed "/a/coloriage.png" becomes "/b/coloriage.png".
    const QString inFolder =
        m_saveFolder.isEmpty() ? proposed : m_saveFolder + QLatin1Char('/') + QFileInfo(proposed).fileName();
    return m_dialogs.getSaveFileName(parent, inFolder, filter);
}

}  // namespace prismela
