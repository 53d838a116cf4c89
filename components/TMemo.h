#pragma once
#include <QPlainTextEdit>

namespace prismela {

// A memo: editable, wrapping, with a vertical scroll bar; Tab leaves it. Its text is lines
// joined by "\r\n", as the program's texts are written.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);

    void SetText(const QString& crlfText);
    QString Text() const;
    void Clear() { clear(); }
};

}  // namespace prismela
