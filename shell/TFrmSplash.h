#pragma once
#include <QDialog>

namespace prismela {

// The about box: title, version, publisher, icon and a big picture button.
// Shown as the start-up banner (not modal) and from the toolbar (modal).
class TFrmSplash : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSplash(QWidget* owner = nullptr);
};

}  // namespace prismela
