#include "components/Memo.h"

#include "components/CaretRest.h"

#include <QMimeData>
#include <QScrollBar>

namespace prismela {

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control; the memos' texts hold no tabs.
    setTabChangesFocus(true);
    viewport()->setAccessibleName(QStringLiteral("Zone de texte"));
    verticalScrollBar()->setAccessibleName(QStringLiteral("Défilement du texte"));
    new CaretRest(this);
}

void Memo::SetText(const QString& crlfText)
{
    QString lines = crlfText;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setPlainText(lines);
}

QString Memo::Text() const
{
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

bool Memo::canInsertFromMimeData(const QMimeData* source) const
{
    return source && QPlainTextEdit::canInsertFromMimeData(source);
}

void Memo::insertFromMimeData(const QMimeData* source)
{
    const QString text = source ? source->text() : QString();
    if (text.isEmpty())
        return;
    QMimeData plain;
    plain.setText(text);
    QPlainTextEdit::insertFromMimeData(&plain);
}

}  // namespace prismela
