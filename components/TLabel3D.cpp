#include "components/TLabel3D.h"

#include "platform/Handler.h"

#include <QPainter>

namespace prismela {

namespace {

// The copies stop at a whole character: never half of a surrogate pair.
QString copyOf(const QString& caption)
{
    qsizetype length = std::min<qsizetype>(caption.size(), TLabel3D::kMaxCopyLength);
    if (length < caption.size() && length > 0 && caption.at(length - 1).isHighSurrogate())
        --length;
    return caption.left(length);
}

}  // namespace

TLabel3D::TLabel3D(QWidget* parent) : QLabel(parent)
{
    setMouseTracking(true);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(12);
    arial.setBold(true);
    setFont(arial);
    QPalette blue = palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    setPalette(blue);
    fitToText();
}

void TLabel3D::SetOffset(int offset)
{
    if (offset == m_offset)
        return;
    m_offset = offset;
    update();
}

void TLabel3D::SetLabelStyle(TLabelStyle style)
{
    if (style == m_style)
        return;
    SetOffset(-m_offset);
    m_style = style;
}

void TLabel3D::SetAsButton(bool asButton)
{
    if (asButton == m_asButton)
        return;
    // A button starts up, whatever look the label had.
    if (asButton && m_style == lsLowered)
        SetLabelStyle(lsRaised);
    m_asButton = asButton;
}

void TLabel3D::SetCaption(const QString& caption)
{
    setText(caption);
    fitToText();
}

void TLabel3D::SetAutoSize(bool on)
{
    m_autoSize = on;
    fitToText();
}

void TLabel3D::SetShowAccelChar(bool on)
{
    m_showAccelChar = on;
    fitToText();
    update();
}

int TLabel3D::horizontalFlags() const
{
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignRight)
        return Qt::AlignRight;
    if (horizontal & Qt::AlignHCenter)
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

int TLabel3D::mnemonicFlag() const
{
    return m_showAccelChar ? Qt::TextShowMnemonic : 0;
}

void TLabel3D::fitToText()
{
    if (!m_autoSize)
        return;
    // An empty caption still measures one line, as a blank would.
    const QString measured = text().isEmpty() ? QStringLiteral(" ") : text();
    const int wrap = wordWrap() ? Qt::TextWordWrap : 0;
    const int available = wordWrap() ? width() : QWIDGETSIZE_MAX;
    const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, available, 0),
                                                    Qt::AlignLeft | Qt::TextExpandTabs | wrap | mnemonicFlag(), measured);
    // A right-aligned label grows to the left: its right edge stays put.
    const int left = horizontalFlags() == Qt::AlignRight ? x() + width() - bounds.width() : x();
    setGeometry(left, y(), bounds.width(), bounds.height());
}

void TLabel3D::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    const int common = horizontalFlags() | Qt::AlignTop | Qt::TextExpandTabs | mnemonicFlag();
    const QString copy = copyOf(text());

    // The copies always break between words, whatever the label's own setting.
    const auto drawCopy = [&](const QColor& colour, int shift) {
        const QRect shifted = rect().translated(shift, shift);
        painter.save();
        painter.setClipRect(shifted);
        painter.setPen(colour);
        painter.drawText(shifted, common | Qt::TextWordWrap, copy);
        painter.restore();
    };
    drawCopy(Qt::white, -m_offset);
    drawCopy(Qt::black, m_offset);

    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(rect(), common | (wordWrap() ? Qt::TextWordWrap : 0), text());
}

void TLabel3D::changeEvent(QEvent* e)
{
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        fitToText();
}

// Inside as the button sees it: the column at the width is out, the row at
// the height is still in.
bool TLabel3D::isInside(const MouseEvent& m) const
{
    return m.x >= 0 && m.x < width() && m.y >= 0 && m.y <= height();
}

void TLabel3D::buttonDown(const MouseEvent& m)
{
    if (m.button == Qt::LeftButton && m_style != lsLowered)
        SetLabelStyle(lsLowered);
}

void TLabel3D::buttonMove(const MouseEvent& m)
{
    const bool onlyLeftHeld =
        m.buttons == Qt::LeftButton && !(m.modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (!onlyLeftHeld)
        return;
    SetLabelStyle(isInside(m) ? lsLowered : lsRaised);
}

void TLabel3D::buttonUp(const MouseEvent& m)
{
    if (isInside(m))
        SetLabelStyle(lsRaised);
}

void TLabel3D::press(const MouseEvent& m)
{
    if (m_asButton)
        buttonDown(m);
    else
        emit mouseDown(m);
}

void TLabel3D::mousePressEvent(QMouseEvent* e)
{
    const MouseEvent m = mouseOf(this, e);
    if (m.button == Qt::LeftButton)
        m_clickPending = true;
    runHandler([&] { press(m); });
}

void TLabel3D::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The second press of a double click raises no click of its own on release.
    runHandler([&] {
        emit doubleClicked();
        press(mouseOf(this, e));
    });
}

void TLabel3D::mouseMoveEvent(QMouseEvent* e)
{
    const MouseEvent m = mouseOf(this, e);
    if (m_asButton)
        buttonMove(m);
    else
        runHandler([&] { emit mouseMove(m); });
}

void TLabel3D::mouseReleaseEvent(QMouseEvent* e)
{
    const MouseEvent m = mouseOf(this, e);
    // A click is a left press released over the label, its last row excluded.
    const bool click = m.button == Qt::LeftButton && m_clickPending && rect().contains(m.x, m.y);
    if (m.button == Qt::LeftButton)
        m_clickPending = false;
    runHandler([&] {
        if (click)
            emit clicked();
        if (m_asButton)
            buttonUp(m);
        else
            emit mouseUp(m);
    });
}

}  // namespace prismela
