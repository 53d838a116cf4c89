#pragma once
#include <QHash>
#include <QImage>
#include <QProxyStyle>

class QStyleOptionSlider;

namespace prismela {

// What the program adds to every scroll bar over its frame: a plain trough,
// a dark thumb with an edge, and the focus mark, so that the lesson's thumb
// positions read at a glance (Fusion's two near-whites hide the thumb).
void paintLessonMarks(const QStyle* style, const QStyleOptionSlider* bar, QPainter* painter, const QWidget* widget);

// The frame of a scroll bar, its two arrow buttons and the edges beside
// them, as `base` draws it. Its thumb shows through the frame only when it
// touches an arrow (the arrow's edge is blended over the thumb's outline),
// so each size, zoom, state and palette is drawn once, with that thumb or
// none, in device pixels, and a repaint copies it whole. At zoom 1, 2 and 4
// a frame serves the bar wherever it lies; at 1.5, 2.5, 3 and 3.5 Qt's
// gradients shade by the device pixel's place on the window (the inverse
// of the scale is no exact binary fraction), so the frame is drawn at the
// bar's own place, with its painter's very transform.
class ScrollBarFrames {
public:
    explicit ScrollBarFrames(const QStyle* base) : m_base(base) {}
    void paint(const QStyleOptionSlider* bar, QPainter* painter, const QWidget* widget) const;

    // What a frame's pixels depend on.
    struct Key {
        QSize size;
        qreal ratio = 1;
        QPointF fraction;
        int state = 0;
        int active = 0;
        int direction = 0;
        int orientation = 0;
        qint64 palette = 0;
        QRect thumb;  // the thumb drawn in the frame: none unless it touches an arrow
        int hints = 0;  // the painter's: a widget's may smooth the arrows' pixmaps
        QPoint place;  // where on the window, at a zoom whose inverse is no binary fraction
        bool operator==(const Key&) const = default;
    };

private:
    QImage draw(const QStyleOptionSlider* bar, const Key& key, const QWidget* widget) const;
    QImage drawInPlace(const QStyleOptionSlider* bar, const Key& key, const QTransform& device,
                       const QWidget* widget) const;

    const QStyle* m_base;
    mutable QHash<Key, QImage> m_frames;
};

size_t qHash(const ScrollBarFrames::Key& key, size_t seed = 0);

// The scroll bars as Fusion draws them under the lesson's marks, every piece
// painted afresh: what the program's own drawing must match pixel for pixel,
// and what its speed is measured against.
class FusionScrollBars : public QProxyStyle {
    Q_OBJECT
public:
    FusionScrollBars();
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

}  // namespace prismela
