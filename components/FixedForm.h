#pragma once
#include "components/Faces.h"

#include <QDialog>

namespace prismela {

// A form laid out at one size, which the pupil cannot resize, written in the
// forms' bold face.
inline void shapeFixedForm(QDialog& form, const QString& name, const QString& title, QSize size)
{
    form.setObjectName(name);
    form.setWindowTitle(title);
    form.setFixedSize(size);
    form.setFont(formFace(true));
}

}  // namespace prismela
