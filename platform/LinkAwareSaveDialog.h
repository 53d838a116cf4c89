#pragma once
#include <QFileDialog>

class QFileInfo;

namespace prismela {

// Qt's save dialog, but a symbolic link under the chosen name is asked
// about as a link: Qt's own question takes a link for the file it points to,
// and asks nothing when it points nowhere. The save then replaces the link
// itself, never what it points to.
class LinkAwareSaveDialog final : public QFileDialog {
public:
    LinkAwareSaveDialog(QWidget* parent, const QString& proposed, const QString& filter);

    // What the pupil is asked before a link is replaced.
    static QString linkQuestion(const QFileInfo& link);

protected:
    void accept() override;
};

}  // namespace prismela
