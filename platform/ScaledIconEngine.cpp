#include "platform/ScaledIconEngine.h"

#include <QPainter>
#include <QVersionNumber>

#include <algorithm>
#include <cmath>

namespace prismela {

ScaledIconEngine::ScaledIconEngine(AddScale addScale, int largestScale)
    : m_addScale(std::move(addScale)), m_largestScale(largestScale)
{
}

QIcon& ScaledIconEngine::readFor(qreal ratio)
{
    // With a largest scale of 4, a ratio of 1.5 reads scale 2 and a ratio of 6 reads scale 4.
    const int scale = std::clamp(int(std::lround(ratio)), 1, m_largestScale);
    if (!m_scalesRead.test(std::size_t(scale))) {
        m_addScale(m_read, scale);
        // Marked after the callback returns, so a scale whose reading threw is tried again next
        // time.
        m_scalesRead.set(std::size_t(scale));
    }
    return m_read;
}

void ScaledIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    readFor(painter->device()->devicePixelRatioF()).paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize ScaledIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return readFor(1).actualSize(size, mode, state);
}

QPixmap ScaledIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return readFor(1).pixmap(size, 1.0, mode, state);
}

namespace {

// Qt 6.8 changed what QIcon::pixmap(size, ratio) hands its engine: the size
// in device pixels before 6.8, in points from 6.8 on. The running Qt is asked,
// not the one built against: a package built on Qt 6.4 runs on Qt 6.8 too.
bool scaledSizeInPoints()
{
    static const bool inPoints = QVersionNumber::fromString(QString::fromLatin1(qVersion())) >= QVersionNumber(6, 8);
    return inPoints;
}

}  // namespace

QPixmap ScaledIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    const QSize points = scaledSizeInPoints() ? size : size / scale;
    return readFor(scale).pixmap(points, scale, mode, state);
}

// Asked for by a window icon, which hands the window manager every size.
QList<QSize> ScaledIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    for (int scale = 1; scale <= m_largestScale; ++scale)
        readFor(scale);
    return m_read.availableSizes(mode, state);
}

QIconEngine* ScaledIconEngine::clone() const
{
    // The copy starts with the scales already read.
    return new ScaledIconEngine(*this);
}

}  // namespace prismela
