#pragma once
#include "components/Mouse.h"
#include "core/Canvas.h"
#include "core/Picture.h"

#include <QRegion>
#include <QWidget>

#include <functional>

namespace prismela {

// A widget that shows a picture it owns, drawn on through its canvas. A
// drawing reaches the screen at the next flush, which paints again only the
// box around it. The picture is shown at its size in the top-left corner,
// the background around it, or stretched over the whole widget, each of its
// pixels a sharp block. The mouse comes out as signals, with the widget
// pixel under the pointer, whole even on a zoomed screen. At a half zoom
// (1.5) its pixels are blocks of one or two device pixels.
class SurfaceWidget : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceWidget(QWidget* parent = nullptr);

    // Shows what was drawn on the picture through its canvas since the last flush.
    void flush();
    // Shows the box of the picture that someone else's drawing changed.
    void flush(const PixelBox& changed);

    // Painted over the picture on the screen alone, in the widget's pixels:
    // the keyboard's marks, which no print, copy or saved picture holds.
    void setOverlay(std::function<void(QPainter&)> paint) { m_overlay = std::move(paint); }

signals:
    void mouseDown(const MouseEvent& m);
    void mouseMove(const MouseEvent& m);
    void mouseUp(const MouseEvent& m);

protected:
    // A new picture of that size, all of it `fill`, that the canvas draws on.
    void makePicture(int width, int height, TColor fill);
    Picture& surfacePicture() { return m_picture; }
    Canvas& surfaceCanvas() { return m_canvas; }

    bool Stretch() const { return m_stretch; }
    void SetStretch(bool on);

    // Called at each paint before the picture is shown, inside a handler:
    // what the picture still owes to the state is drawn there.
    virtual void beforePaint() {}

    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    // Where a box of the picture is on the widget.
    QRect shownRect(const PixelBox& changed) const;
    void paintPicture(QPainter& painter, const QRegion& region);
    // The part of the picture enlarged in blocks of whole device pixels.
    void drawEnlarged(QPainter& painter, const QRect& part, const BlockScale& blocks);

    std::function<void(QPainter&)> m_overlay;
    Picture m_picture;
    Canvas m_canvas;
    bool m_stretch = false;
    // While beforePaint runs: the flushed boxes, that the paint shows.
    bool m_beforePaint = false;
    QRegion m_drawnBeforePaint;
};

}  // namespace prismela
