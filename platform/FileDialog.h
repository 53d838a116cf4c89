#pragma once
#include <QString>

#include <functional>

class QCoreApplication;
class QFileDialog;
class QWidget;

namespace prismela {

// The file dialogs, behind a seam that tests answer in their place. Both are
// Qt's own dialog, with no tool to rename, delete or create anything.
namespace FileDialog {
// The chosen path, or an empty string when the pupil cancels. The first
// filter is the one chosen.
QString getOpenFileName(QWidget* parent, const QString& directory, const QString& filter);
// The path to write to, `proposed` (folder and name) offered first.
QString getSaveFileName(QWidget* parent, const QString& proposed, const QString& filter);

using OpenFileAnswer = std::function<QString(const QString& directory, const QString& filter)>;
// Answers every later request instead of the dialog; an empty answer brings the dialog back.
void setOpenFileAnswer(OpenFileAnswer answer);
using SaveFileAnswer = std::function<QString(const QString& proposed, const QString& filter)>;
void setSaveFileAnswer(SaveFileAnswer answer);

// What both dialogs are given before they are shown.
void prepare(QFileDialog& dialog);

// Qt's own dialog keeps its state (last folder, view, column sizes) in the
// user's settings under "QtProject". The program keeps nothing between runs:
// from now on those settings go to a private folder, removed with `app`.
void keepNoState(QCoreApplication& app);
}  // namespace FileDialog

}  // namespace prismela
