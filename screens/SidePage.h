#pragma once
#include "components/Memo.h"

namespace prismela {

// The explanatory memo, at the same place on every side page that has one.
// It holds its design-time text until the screen's own is shown.
inline Memo* explanationMemo(QWidget* page, const QString& name)
{
    auto* memo = new Memo(page);
    memo->setObjectName(name);
    memo->setGeometry(13, 221, 128, 153);
    memo->setAccessibleName(QStringLiteral("Texte explicatif"));
    memo->SetText(QStringLiteral("Memo1"));
    return memo;
}

// Puts the screen's text back, whatever the pupil wrote in the memo.
inline void showExplanation(Memo* memo, const QString& text)
{
    memo->Clear();
    memo->SetText(text);
}

}  // namespace prismela
