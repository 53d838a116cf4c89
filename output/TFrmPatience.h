#pragma once
#include <QDialog>

class QFrame;
class QLabel;

namespace prismela {

// The notice shown, on top, while a document goes to the printer.
class TFrmPatience : public QDialog {
    Q_OBJECT
public:
    explicit TFrmPatience(QWidget* parent = nullptr);

    QFrame* Bevel1;
    QLabel* Label1;

protected:
    void showEvent(QShowEvent*) override;
};

}  // namespace prismela
