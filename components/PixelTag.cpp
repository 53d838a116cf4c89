/*
 * Floats a label beside one pixel of a drawing and writes that pixel's values and colour name in
 * it. Two things can place it: a hold by the pointer or a finger, flagged in m_held, and the
 * keyboard's cursor, which takes over when the hold ends. The event filter and the touch signals
 * lead to showAt or hideTag, and the text is read afresh from the picture callback at each
 * rewrite.
 */
#include "components/PixelTag.h"

#include "components/Accessible.h"
#include "components/Faces.h"
#include "components/TouchHold.h"
#include "components/ValueDisplayChoice.h"
#include "core/ColourNames.h"
#include "core/ValueDisplay.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace prismela {

namespace {

// The tag stands this far right of and below the pixel, clear of the pointer.
constexpr QPoint kOffset(14, 16);

// The keypad flag is ignored, so Shift with a keypad key still counts, while Ctrl+Shift does not.
bool onlyShift(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

}  // namespace

// The tag is the drawing's sibling, so it can reach past the drawing's edges. The drawing needs a
// parent, which placeBeside measures against and of() searches.
PixelTag::PixelTag(QWidget* drawing, std::function<QImage()> picture, std::function<bool()> withInks)
    : QLabel(drawing->parentWidget()), m_drawing(drawing), m_picture(std::move(picture)),
      m_withInks(std::move(withInks))
{
    setObjectName(drawing->objectName() + QStringLiteral("Pixel"));
    setFont(formFace());
    setMargin(2);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 225));
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    // The pointer goes on reaching the drawing through the tag.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    // The drawing's events pass through both this filter and the application's, so handling one
    // twice must do no harm.
    drawing->installEventFilter(this);
    qApp->installEventFilter(this);
    connect(&ValueDisplayChoice::instance(), &ValueDisplayChoice::changed, this, [this] {
        if (isVisible())
            rewrite();
    });
    auto* finger = new TouchHold(drawing);
    connect(finger, &TouchHold::held, this, &PixelTag::showAt);
    connect(finger, &TouchHold::moved, this, &PixelTag::showAt);
    connect(finger, &TouchHold::lifted, this, &PixelTag::hideTag);
}

PixelTag* PixelTag::of(const QWidget* drawing)
{
    if (!drawing || !drawing->parentWidget())
        return nullptr;
    for (auto* tag : drawing->parentWidget()->findChildren<PixelTag*>(QString(), Qt::FindDirectChildrenOnly))
        if (tag->drawing() == drawing)
            return tag;
    return nullptr;
}

// m_drawing turns null once the drawing is destroyed, hence the test before each use.
bool PixelTag::showsPixel(QPoint point) const
{
    return m_drawing && m_drawing->isVisible() && m_drawing->rect().contains(point);
}

void PixelTag::showAt(QPoint point)
{
    if (!showsPixel(point)) {
        hideTag();
        return;
    }
    m_held = true;
    showPixel(point);
}

void PixelTag::hideTag()
{
    m_held = false;
    rest();
}

// During a hold the cursor is only recorded; hideTag later brings the tag to it through rest().
void PixelTag::followKeyboard(std::optional<QPoint> cursor)
{
    m_keyboardCursor = cursor;
    if (!m_held)
        rest();
}

void PixelTag::rest()
{
    if (m_keyboardCursor && showsPixel(*m_keyboardCursor))
        showPixel(*m_keyboardCursor);
    else
        hide();
}

void PixelTag::showPixel(QPoint point)
{
    // The order matters: rewrite() reads m_point and resizes the label to its text, and
    // placeBeside() needs that new size.
    m_point = point;
    rewrite();
    placeBeside(point);
    show();
    raise();
}

void PixelTag::rewrite()
{
    const QImage picture = m_picture();
    if (picture.isNull() || m_drawing->width() <= 0 || m_drawing->height() <= 0)
        return;
    // The picture may be drawn stretched over the widget.
    const int x = m_point.x() * picture.width() / m_drawing->width();
    // Multiplying first keeps the integer division exact enough: y = 20 on a widget 150 high, over
    // a picture 300 high, gives 20 x 300 / 150 = 40.
    const int y = m_point.y() * picture.height() / m_drawing->height();
    const QRgb pixel = picture.pixel(std::clamp(x, 0, picture.width() - 1), std::clamp(y, 0, picture.height() - 1));
    const TColor colour = rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
    const QString text = QString::fromStdString(pixelValuesText(shownValues(), colour, m_withInks && m_withInks())) +
                         QStringLiteral(" - ") + colourName(colour);
    setText(text);
    setAccessibleName(text);
    adjustSize();
}

void PixelTag::rewriteSoon()
{
    // A burst of repaints queues a single rewrite, since the flag stays set until that one runs.
    if (std::exchange(m_rewriteDue, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before rewriting, so that a later repaint can queue again.
            m_rewriteDue = false;
            if (isVisible())
                rewrite();
        },
        Qt::QueuedConnection);
}

void PixelTag::placeBeside(QPoint point)
{
    // Right of and below the pixel, or on the other side where the page ends.
    const QWidget* page = parentWidget();
    QPoint at = m_drawing->mapTo(page, point) + kOffset;
    // On a page 300 wide, a tag 80 wide for x = 250 would start at 264 and end at 344. Moved back
    // by 80 + 28 it starts at 156 and ends at 236, 14 left of the pixel.
    if (at.x() + width() > page->width())
        at.rx() -= width() + 2 * kOffset.x();
    if (at.y() + height() > page->height())
        at.ry() -= height() + 2 * kOffset.y();
    // A flip may pass the page's left or top edge; the tag then stops at 0.
    move(std::max(0, at.x()), std::max(0, at.y()));
}

bool PixelTag::pointerOverDrawing(QPoint* where) const
{
    // On this early return `where` is left unset, so callers read it only after true.
    if (!m_drawing || !m_drawing->isVisible())
        return false;
    *where = m_drawing->mapFromGlobal(QCursor::pos());
    return m_drawing->rect().contains(*where);
}

bool PixelTag::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        if (watched == m_drawing) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (madeOfATouch(mouse))
                break;  // the finger's hold tells
            if (onlyShift(mouse->modifiers()))
                showAt(mouse->position().toPoint());
            else
                hideTag();
        }
        break;
    case QEvent::KeyPress: {
        // Seen by the application once, whatever widget has the focus.
        const auto* key = static_cast<QKeyEvent*>(event);
        QPoint where;
        // Shift alone calls the tag to the pointer, unless the keyboard's
        // cursor holds it: Shift there comes before an arrow's long step.
        if (key->key() == Qt::Key_Shift && onlyShift(key->modifiers()) && !m_keyboardCursor &&
            pointerOverDrawing(&where))
            showAt(where);
        else if (key->key() != Qt::Key_Shift)
            hideTag();
        break;
    }
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift)
            hideTag();
        break;
    case QEvent::Leave:
        if (watched == m_drawing)
            hideTag();
        break;
    case QEvent::Hide:
        if (watched == m_drawing) {
            // Forgotten first, so the tag does not return to an old cursor when the drawing shows
            // again; followKeyboard must give a new one.
            m_keyboardCursor.reset();
            hideTag();
        }
        break;
    case QEvent::Paint:
        if (watched == m_drawing && isVisible())
            rewriteSoon();
        break;
    default:
        break;
    }
    // Events are only watched, never consumed, so their receivers still get them.
    return false;
}

}  // namespace prismela
