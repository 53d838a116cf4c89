#pragma once
#include <QObject>
#include <QTimer>

namespace prismela {

// Lets a text control's caret stop blinking, shown steady, once nothing has
// been typed or clicked in it for a while, as desktops do: a memo left
// with the focus would otherwise wake the program twice a second all
// lesson long. A key, a click or the focus back makes it blink again.
class CaretRest : public QObject {
public:
    // How long the caret blinks after the last key or click.
    static constexpr int kBlinkingMs = 5000;

    explicit CaretRest(QWidget* control, int blinkingMs = kBlinkingMs);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The desktop's blinking back.
    void blink();

    QTimer m_rest;
};

}  // namespace prismela
