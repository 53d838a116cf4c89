#pragma once
#include <QString>

#include <functional>

class QWidget;

namespace prismela {

// The file-open dialog, behind a seam that tests answer in its place.
namespace FileDialog {
// The chosen path, or an empty string when the pupil cancels.
QString getOpenFileName(QWidget* parent, const QString& directory, const QString& filter);

using OpenFileAnswer = std::function<QString(const QString& directory, const QString& filter)>;
// Answers every later request instead of the dialog; an empty answer brings the dialog back.
void setOpenFileAnswer(OpenFileAnswer answer);
}  // namespace FileDialog

}  // namespace prismela
