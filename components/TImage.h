#pragma once
#include "Canvas.h"
#include "Mouse.h"
#include "Picture.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace prismela {

// An image control: shows a picture that it owns. The picture is created
// white, at the control's size, the first time it is used, and keeps what is
// drawn on it until it is drawn over again.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    Picture& picture();  // created on first use, held-back drawings done
    Canvas& canvas();

    // Holds a drawing back until the picture is first read, drawn on or
    // shown, so that a page the pupil has not opened holds no pixels. Held
    // drawings are done in the order they came, before anything else.
    void drawWhenNeeded(std::function<void(Canvas&)> drawing);
    std::size_t heldDrawings() const { return m_heldDrawings.size(); }

    bool Stretch() const { return m_stretch; }
    void SetStretch(bool on);
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool on) { m_autoSize = on; }

    // Shows what was drawn on the picture since the last flush: only the
    // box around it is painted again.
    void flush();

    MouseHandler OnMouseDown;
    MouseHandler OnMouseMove;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    Picture m_picture;
    Canvas m_canvas;
    std::vector<std::function<void(Canvas&)>> m_heldDrawings;
    bool m_stretch = false;
    bool m_autoSize = false;
};

}  // namespace prismela
