#pragma once
#include "components/SurfaceWidget.h"

#include <QEvent>
#include <QImage>

#include <array>
#include <functional>
#include <vector>

namespace prismela {

// The face colour of buttons and panels, also the side pages' background.
constexpr TColor clBtnFace = 0xF0F0F0;

// The record a panel's message handlers receive and may answer through Result.
struct TMessage {
    int Msg = 0;
    quintptr WParam = 0;
    qintptr LParam = 0;
    qintptr Result = 0;
};

// A message sent to a panel: QEvent::User + 101 to + 108 and "MouseTrack".
class MessageEvent : public QEvent {
public:
    MessageEvent(int type, quintptr wParam = 0, qintptr lParam = 0);
    TMessage message;
};

using TMyPaint = std::function<void()>;
using TWMUserEvent = std::function<void(TMessage&)>;

// The drawing surface of the screens that the program draws itself. It owns
// a picture of its size. A repaint (shown, colour changed, resized,
// invalidated) fills the buffer with Color, writes Caption centred and calls
// OnPaint; the platform runs it when the panel is next painted, that is after
// the handler that asked for it has returned. Handlers may also draw on
// Canvas at any time: that drawing reaches the screen at once, with no repaint.
// Uncovering the window repaints the panel from its state, as a window
// system without a backing store would, so that a partial drawing is not
// shown back as it was.
class TMyPanel : public SurfaceWidget {
    Q_OBJECT
public:
    explicit TMyPanel(QWidget* parent = nullptr);

    // The surface is made at the panel's size when first asked for, so that a
    // hidden page's panel holds no pixels until it is drawn or captured.
    Canvas& canvas()
    {
        ensureSurface();
        return surfaceCanvas();
    }
    // The surface as an image, viewing the pixels without copying them.
    QImage surfaceImage();

    TColor Color() const { return m_color; }
    void SetColor(TColor color);  // a real change repaints the panel
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);

    // The panel will repaint itself at its next paint.
    void Invalidate();
    // Repaints at once, visible or not (tests and captures use it).
    void Repaint();

    TMyPaint OnPaint;
    TWMUserEvent OnMouseEnter;
    TWMUserEvent OnMouseLeave;
    std::array<TWMUserEvent, 8> OnWMUser;  // OnWMUser1 to OnWMUser8
    TWMUserEvent OnWMMouseTrack;

    static constexpr int kFirstUserMessage = QEvent::User + 101;
    static constexpr int kLastUserMessage = QEvent::User + 108;
    // The event type registered under the name "MouseTrack".
    static int mouseTrackMessage();

protected:
    bool event(QEvent* e) override;
    void beforePaint() override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    void ensureSurface();
    // Fills the surface, writes the caption and runs OnPaint.
    void redraw();
    void writeCaption();

    // The rows of the surface that the caption changes, as it is written on
    // the panel colour: drawn once, kept while caption, font, colour and size
    // stay the same, since a repaint writes them again each time.
    struct CaptionRows {
        QString caption;
        QFont font;
        TColor color = 0;
        int width = 0;
        int height = 0;
        int top = 0;
        std::vector<std::uint32_t> pixels;
    };
    CaptionRows m_captionRows;

    TColor m_color = clBtnFace;
    QString m_caption;
    bool m_needsRepaint = true;
};

}  // namespace prismela
