#pragma once
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace prismela {

// The main window filling its screen without a frame: its content keeps its
// own size, at the window's zoom, centred on a plain dark surround, so that
// every pixel is drawn as in the framed window.
class FullScreen final : public QObject {
public:
    // `content` is the window's fixed size, which it takes back on leaving.
    FullScreen(QWidget& window, QSize content);

    void enter();
    void leave();
    void toggle();
    bool active() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Moves the window's widgets so that their block sits in the middle.
    void centreContent();
    void paintSurround();

    QWidget& m_window;
    QSize m_content;
    // Kept here: where no window manager answers, Qt reads the state back as normal.
    bool m_active = false;
    QRect m_normal;
    QPoint m_offset;
};

}  // namespace prismela
