#include "components/TMyPanel.h"

#include "platform/Handler.h"
#include "platform/QtSurface.h"

#include <QPainter>
#include <QWindow>

#include <algorithm>

namespace prismela {

MessageEvent::MessageEvent(int type, quintptr wParam, qintptr lParam) : QEvent(QEvent::Type(type))
{
    message.Msg = type;
    message.WParam = wParam;
    message.LParam = lParam;
}

int TMyPanel::mouseTrackMessage()
{
    static const int type = QEvent::registerEventType();
    return type;
}

TMyPanel::TMyPanel(QWidget* parent) : SurfaceWidget(parent) {}

void TMyPanel::ensureSurface()
{
    const int w = std::max(width(), 1);
    const int h = std::max(height(), 1);
    const Picture& surface = surfacePicture();
    if (!surface.isEmpty() && w == surface.width() && h == surface.height())
        return;
    makePicture(w, h, m_color);
}

QImage TMyPanel::surfaceImage()
{
    ensureSurface();
    return imageOf(surfacePicture());
}

void TMyPanel::SetColor(TColor color)
{
    color &= 0xFFFFFFu;
    if (color == m_color)
        return;
    m_color = color;
    Invalidate();
}

void TMyPanel::SetCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    Invalidate();
}

void TMyPanel::Invalidate()
{
    m_needsRepaint = true;
    update();
}

void TMyPanel::Repaint()
{
    redraw();
    update();
}

void TMyPanel::redraw()
{
    // A hidden panel gets its resize event only when shown; draw at its size now.
    ensureSurface();
    m_needsRepaint = false;
    Canvas& canvas = surfaceCanvas();
    Brush& brush = canvas.brush;
    brush.setColor(m_color);
    canvas.FillRect(0, 0, canvas.width(), canvas.height());
    if (!m_caption.isEmpty())
        writeCaption();
    // After its own painting the panel's brush has its colour and no fill.
    brush.setColor(m_color);
    brush.setStyle(BrushStyle::Clear);
    if (OnPaint)
        OnPaint();
    // All of it was drawn again.
    canvas.takeDrawnBox();
}

void TMyPanel::writeCaption()
{
    const SurfaceView& surface = surfaceCanvas().surface();
    CaptionRows& kept = m_captionRows;
    if (kept.caption == m_caption && kept.font == font() && kept.color == m_color && kept.width == surface.width &&
        kept.height == surface.height) {
        std::copy(kept.pixels.begin(), kept.pixels.end(), surface.row(kept.top));
        return;
    }
    {
        QImage image = surfaceImage();
        QPainter painter(&image);
        painter.setFont(font());
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignCenter, m_caption);
    }
    // The surface was all panel colour: the caption's rows are those that are not.
    const std::uint32_t background = wordOf(m_color);
    const auto plain = [&](int y) {
        return std::all_of(surface.row(y), surface.row(y) + surface.width,
                           [background](std::uint32_t w) { return w == background; });
    };
    int top = 0;
    while (top < surface.height && plain(top))
        ++top;
    int bottom = surface.height;
    while (bottom > top && plain(bottom - 1))
        --bottom;
    kept = {m_caption, font(), m_color, surface.width, surface.height, top,
            std::vector<std::uint32_t>(surface.row(top), surface.row(bottom))};
}

void TMyPanel::beforePaint()
{
    // Drawn for this paint: asking for another one would paint it twice.
    if (m_needsRepaint)
        redraw();
}

void TMyPanel::resizeEvent(QResizeEvent*)
{
    // The surface follows at the repaint, or when a handler first draws.
    if (width() != surfacePicture().width() || height() != surfacePicture().height())
        Invalidate();
}

void TMyPanel::showEvent(QShowEvent*)
{
    // Qt restores an uncovered window from its copy and paints nothing:
    // the panel hears of it from its window.
    if (QWindow* shown = window()->windowHandle())
        shown->installEventFilter(this);
    Invalidate();
}

bool TMyPanel::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::Expose && isVisible() && static_cast<QWindow*>(watched)->isExposed())
        Invalidate();
    return QWidget::eventFilter(watched, e);
}

bool TMyPanel::event(QEvent* e)
{
    const int type = int(e->type());
    if (type >= kFirstUserMessage && type <= kLastUserMessage) {
        // These eight are the panel's own: consumed even with no handler.
        auto* m = static_cast<MessageEvent*>(e);
        m->message.Result = 0;
        if (const TWMUserEvent& handler = OnWMUser[std::size_t(type - kFirstUserMessage)])
            runHandler([&] { handler(m->message); });
        return true;
    }
    if (type == mouseTrackMessage() && OnWMMouseTrack) {
        runHandler([&] { OnWMMouseTrack(static_cast<MessageEvent*>(e)->message); });
        return true;
    }
    return SurfaceWidget::event(e);
}

void TMyPanel::enterEvent(QEnterEvent* e)
{
    if (OnMouseEnter) {
        TMessage m{int(e->type()), 0, 0, 0};
        runHandler([&] { OnMouseEnter(m); });
    }
}

void TMyPanel::leaveEvent(QEvent* e)
{
    if (OnMouseLeave) {
        TMessage m{int(e->type()), 0, 0, 0};
        runHandler([&] { OnMouseLeave(m); });
    }
}

}  // namespace prismela
