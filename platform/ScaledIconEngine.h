#pragma once
#include <QIcon>
#include <QIconEngine>

#include <bitset>
#include <functional>

namespace prismela {

// An icon drawn at several whole scales that reads the pictures of a scale
// only when a window first asks for it: a window shows one scale, and
// reading all of them for every button would multiply the start's work.
// What it has read is held in a plain icon, which picks among the sizes and
// makes the greyed look of a disabled button.
class ScaledIconEngine : public QIconEngine {
public:
    // Adds the pictures of one scale (1 to largestScale) to the icon.
    using AddScale = std::function<void(QIcon& icon, int scale)>;
    ScaledIconEngine(AddScale addScale, int largestScale);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;

private:
    // The icon with the pictures of the whole scale nearest to `ratio`.
    QIcon& readFor(qreal ratio);

    AddScale m_addScale;
    int m_largestScale;
    QIcon m_read;
    std::bitset<8> m_scalesRead;
};

}  // namespace prismela
