#include "platform/ScrollBarLook.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>

#include <cmath>

#include "platform/ProgramLook.h"

namespace prismela {

namespace {

// Sizes, zooms, states and palettes seen in a run are a handful; a palette
// changed again and again must not pile frames up.
constexpr qsizetype kMostFrames = 128;

bool isPowerOfTwo(qreal ratio)
{
    int exponent = 0;
    return ratio > 0 && std::frexp(ratio, &exponent) == 0.5;
}

// The thumb, relative to the bar, when it touches an arrow; none otherwise.
QRect thumbUnderFrame(const QStyle* style, const QStyleOptionSlider* bar, const QWidget* widget)
{
    if (!(bar->subControls & QStyle::SC_ScrollBarSlider))
        return {};
    const QRect groove = style->subControlRect(QStyle::CC_ScrollBar, bar, QStyle::SC_ScrollBarGroove, widget);
    const QRect thumb = style->subControlRect(QStyle::CC_ScrollBar, bar, QStyle::SC_ScrollBarSlider, widget);
    const bool touches = bar->orientation == Qt::Horizontal
                             ? thumb.left() == groove.left() || thumb.right() == groove.right()
                             : thumb.top() == groove.top() || thumb.bottom() == groove.bottom();
    return touches ? thumb.translated(-bar->rect.topLeft()) : QRect();
}

}  // namespace

void paintLessonMarks(const QStyle* style, const QStyleOptionSlider* bar, QPainter* painter, const QWidget* widget)
{
    const QRect groove = style->subControlRect(QStyle::CC_ScrollBar, bar, QStyle::SC_ScrollBarGroove, widget);
    const QRect thumb = style->subControlRect(QStyle::CC_ScrollBar, bar, QStyle::SC_ScrollBarSlider, widget);
    painter->save();
    painter->fillRect(groove, QColor::fromRgb(ProgramStyle::kTrough));
    if (thumb.isValid()) {
        painter->fillRect(thumb, QColor::fromRgb(ProgramStyle::kThumbEdge));
        painter->fillRect(thumb.adjusted(1, 1, -1, -1), QColor::fromRgb(ProgramStyle::kThumb));
    }
    if (bar->state & QStyle::State_HasFocus) {
        painter->setPen(QPen(QColor::fromRgb(ProgramStyle::kFocusMark), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(bar->rect).adjusted(1, 1, -1, -1));
    }
    painter->restore();
}

size_t qHash(const ScrollBarFrames::Key& key, size_t seed)
{
    return qHashMulti(seed, key.size.width(), key.size.height(), key.ratio, key.fraction.x(), key.fraction.y(),
                      key.state, key.active, key.direction, key.orientation, key.palette, key.thumb.x(),
                      key.thumb.y(), key.thumb.width(), key.thumb.height(), key.hints, key.place.x(), key.place.y());
}

void ScrollBarFrames::paint(const QStyleOptionSlider* bar, QPainter* painter, const QWidget* widget) const
{
    // Where the bar's corner falls on the device: a whole pixel and a fraction.
    const QTransform device = painter->deviceTransform();
    const qreal ratio = device.m11();
    // A printer or a picture keeps the drawing itself, and so does a turned
    // or stretched painter.
    const bool pixels = painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster;
    if (!pixels || device.type() > QTransform::TxScale || device.m22() != ratio || ratio <= 0) {
        m_base->drawComplexControl(QStyle::CC_ScrollBar, bar, painter, widget);
        return;
    }
    const QPointF corner = device.map(QPointF(bar->rect.topLeft()));
    const QPoint whole(int(std::floor(corner.x())), int(std::floor(corner.y())));
    const Key key{bar->rect.size(),
                  ratio,
                  corner - QPointF(whole),
                  int(bar->state),
                  int(bar->activeSubControls),
                  int(bar->direction),
                  int(bar->orientation),
                  bar->palette.cacheKey(),
                  thumbUnderFrame(m_base, bar, widget),
                  int(painter->renderHints()),
                  isPowerOfTwo(ratio) ? QPoint() : whole};
    auto found = m_frames.constFind(key);
    if (found == m_frames.cend()) {
        if (m_frames.size() >= kMostFrames)
            m_frames.clear();
        found = m_frames.insert(key, key.place.isNull() ? draw(bar, key, widget) : drawInPlace(bar, key, device, widget));
    }
    if (found->isNull()) {
        m_base->drawComplexControl(QStyle::CC_ScrollBar, bar, painter, widget);
        return;
    }
    // Copied in device pixels: undo whatever the painter's transform holds.
    painter->save();
    painter->setWorldTransform(device.inverted() * painter->worldTransform());
    painter->drawImage(whole, *found);
    painter->restore();
}

QImage ScrollBarFrames::draw(const QStyleOptionSlider* bar, const Key& key, const QWidget* widget) const
{
    const QSizeF extent = QSizeF(key.size) * key.ratio + QSizeF(key.fraction.x(), key.fraction.y());
    QImage frame(int(std::ceil(extent.width())), int(std::ceil(extent.height())), QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    // At the bar's ratio, as the window's backing store is: the style sizes
    // its arrows' pixmaps by the device it paints on.
    frame.setDevicePixelRatio(key.ratio);
    QPainter painter(&frame);
    painter.translate(key.fraction / key.ratio);
    painter.setRenderHints(QPainter::RenderHints(key.hints));
    QStyleOptionSlider copy = *bar;
    copy.rect.moveTo(0, 0);
    if (!key.thumb.isValid())
        copy.subControls &= ~QStyle::SC_ScrollBarSlider;
    m_base->drawComplexControl(QStyle::CC_ScrollBar, &copy, &painter, widget);
    painter.end();
    // Copied in device pixels.
    frame.setDevicePixelRatio(1);
    return frame;
}

QImage ScrollBarFrames::drawInPlace(const QStyleOptionSlider* bar, const Key& key, const QTransform& device,
                                    const QWidget* widget) const
{
    const QSizeF extent = QSizeF(key.size) * key.ratio + QSizeF(key.fraction.x(), key.fraction.y());
    const QRect area(key.place, QSize(int(std::ceil(extent.width())), int(std::ceil(extent.height()))));
    // As large as the window up to the bar, but only the bar's rows and
    // columns are ever written: the rest of the memory is never touched.
    QImage window(area.right() + 1, area.bottom() + 1, QImage::Format_ARGB32_Premultiplied);
    // At the bar's ratio, as the window's backing store is: the style sizes
    // its arrows' pixmaps by the device it paints on.
    window.setDevicePixelRatio(key.ratio);
    QPainter painter(&window);
    painter.setClipRect(QRectF(area.topLeft() / key.ratio, area.size() / key.ratio));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRectF(area.topLeft() / key.ratio, area.size() / key.ratio), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setTransform(QTransform::fromTranslate(device.dx() / key.ratio, device.dy() / key.ratio));
    // The very transform of the bar's own painter, or none: Fusion then paints each time.
    const QTransform drawn = painter.deviceTransform();
    if (drawn.m11() != device.m11() || drawn.m22() != device.m22() || drawn.dx() != device.dx() ||
        drawn.dy() != device.dy())
        return {};
    painter.setRenderHints(QPainter::RenderHints(key.hints));
    QStyleOptionSlider copy = *bar;
    if (!key.thumb.isValid())
        copy.subControls &= ~QStyle::SC_ScrollBarSlider;
    m_base->drawComplexControl(QStyle::CC_ScrollBar, &copy, &painter, widget);
    painter.end();
    window.setDevicePixelRatio(1);
    return window.copy(area);
}

FusionScrollBars::FusionScrollBars() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void FusionScrollBars::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                          QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ScrollBar)
        return;
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option))
        paintLessonMarks(this, bar, painter, widget);
}

}  // namespace prismela
