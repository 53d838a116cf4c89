#pragma once
#include <QDialog>

class QPushButton;

namespace prismela {

class RadioGroup;

// The print-size dialog: a quarter, a half or the whole usable page width.
// Created once at start-up, so it keeps the pupil's last choice.
class TFrmImprime : public QDialog {
    Q_OBJECT
public:
    explicit TFrmImprime(QWidget* parent = nullptr);

    RadioGroup* RGTaille;
    QPushButton* BitBtn1;  // OK, the default button
    QPushButton* BitBtn2;  // "undo", also Escape

protected:
    void showEvent(QShowEvent*) override;
};

}  // namespace prismela
