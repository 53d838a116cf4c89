#pragma once
#include <QDialog>

namespace prismela {

// The print-size dialog: a quarter, a half or the whole usable page width.
// Created once at start-up, so it keeps the pupil's last choice.
class TFrmImprime : public QDialog {
    Q_OBJECT
public:
    explicit TFrmImprime(QWidget* parent = nullptr);
};

}  // namespace prismela
