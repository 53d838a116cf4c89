#include "components/Memo.h"

#include "components/CaretRest.h"

#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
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
    layOutShownLines();
}

void Memo::layOutShownLines()
{
    // Qt lays the lines out at the first paint and only then sets the scroll
    // bar's range, which paints the scroll bar once more after the memo: the
    // lines that paint would lay out are laid out now, before it.
    const auto* lines = qobject_cast<QPlainTextDocumentLayout*>(document()->documentLayout());
    if (!lines)
        return;
    qreal top = contentOffset().y();
    for (QTextBlock block = firstVisibleBlock(); block.isValid() && top <= viewport()->height(); block = block.next()) {
        lines->ensureBlockLayout(block);
        top += blockBoundingRect(block).height();
    }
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
