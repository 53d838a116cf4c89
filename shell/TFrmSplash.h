#pragma once
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace prismela {

class TLabel3D;

// The about box: title, version, publisher, icon and a big picture button.
// Shown as the start-up banner (not modal) and from the toolbar (modal).
// Its client is 482 x 178; a one-pixel frame line surrounds it.
class TFrmSplash : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSplash(QWidget* owner = nullptr);

    static constexpr int kClientWidth = 482;
    static constexpr int kClientHeight = 178;
    static const QString kVersion;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    void buildControls();
    void FormCreate();
    void BBCloseClick();
    void centreOnScreen();

    QFrame* Panel1 = nullptr;
    TLabel3D* Label3D1 = nullptr;
    QLabel* LabelVersion = nullptr;
    QPushButton* BBClose = nullptr;
};

}  // namespace prismela
