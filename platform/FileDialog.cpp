#include "FileDialog.h"

#include <QFileDialog>

namespace prismela::FileDialog {

namespace {

OpenFileAnswer& openFileAnswer()
{
    static OpenFileAnswer answer;
    return answer;
}

}  // namespace

QString getOpenFileName(QWidget* parent, const QString& directory, const QString& filter)
{
    if (openFileAnswer())
        return openFileAnswer()(directory, filter);
    return QFileDialog::getOpenFileName(parent, QString(), directory, filter);
}

void setOpenFileAnswer(OpenFileAnswer answer)
{
    openFileAnswer() = std::move(answer);
}

}  // namespace prismela::FileDialog
