#pragma once
#include <QPlainTextEdit>

namespace prismela {

// A memo: editable, wrapping, with a vertical scroll bar; Tab leaves it. Its text is lines
// joined by "\r\n", as the program's texts are written.
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Memo(QWidget* parent = nullptr);

    void SetText(const QString& crlfText);
    QString Text() const;
    void Clear() { clear(); }

protected:
    // Qt 6.4's text control reads the first of the clipboard's formats
    // without looking whether there is one: a paste (Ctrl+V, Shift+Insert,
    // the context menu) while the clipboard is empty or its owner has gone
    // crashed the program. The memo hands Qt its own copy of the text, which
    // always has a format; with no text a paste does nothing.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void layOutShownLines();
};

}  // namespace prismela
