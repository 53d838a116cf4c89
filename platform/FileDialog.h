#pragma once
#include <QString>

class QFileDialog;
class QWidget;

namespace prismela {

// The file dialogs. Each answers the chosen path, or an empty string when the
// pupil cancels; the first filter is the one chosen.
class FileDialog {
public:
    virtual ~FileDialog() = default;
    virtual QString getOpenFileName(QWidget* parent, const QString& directory, const QString& filter) = 0;
    // The path to write to, `proposed` (folder and name) offered first.
    virtual QString getSaveFileName(QWidget* parent, const QString& proposed, const QString& filter) = 0;
};

// Qt's own dialog, with no tool to rename, delete or create anything.
class QtFileDialog final : public FileDialog {
public:
    QString getOpenFileName(QWidget* parent, const QString& directory, const QString& filter) override;
    QString getSaveFileName(QWidget* parent, const QString& proposed, const QString& filter) override;

    // What both dialogs are given before they are shown.
    static void prepare(QFileDialog& dialog);

    // Qt's own dialog keeps its state (last folder, view, column sizes) in the
    // user's settings under "QtProject". The program keeps nothing between runs
    // and writes nothing of its own: from now on those settings go nowhere.
    static void keepNoState();
};

}  // namespace prismela
