#pragma once
#include <QDialog>

namespace prismela {

// The notice shown, on top, while a document goes to the printer.
class TFrmPatience : public QDialog {
    Q_OBJECT
public:
    explicit TFrmPatience(QWidget* parent = nullptr);
};

}  // namespace prismela
