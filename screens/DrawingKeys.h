#pragma once
#include <QObject>
#include <QPoint>

#include <optional>

class QPainter;

namespace prismela {

class SurfaceWidget;

// The keys of a drawing (a panel or a picture) while it has the focus,
// and the marks it paints over itself for the keyboard: a screen's
// exercise by the keyboard derives from it. Keys with Ctrl or Alt are left
// to the window's shortcuts; a key's handler runs as the mouse's do, its
// errors shown in the error box.
class DrawingKeys : public QObject {
    Q_OBJECT
public:
    explicit DrawingKeys(SurfaceWidget* drawing);

protected:
    // The key's work; false leaves the key to the widget.
    virtual bool press(int key, Qt::KeyboardModifiers modifiers) = 0;
    // The focus has come: what a screen reader is to find described.
    virtual void focusEntered() {}
    // Called only while the keyboard's marks show on the drawing.
    virtual void paintMarks(QPainter& painter) = 0;
    // The point of the drawing the keyboard's cursor stands on, where the
    // pixel tag shows while the marks do; none for a drawing without one.
    virtual std::optional<QPoint> cursorPoint() const { return std::nullopt; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeTag();

    SurfaceWidget* m_drawing;
    bool m_marksShown = false;
};

}  // namespace prismela
