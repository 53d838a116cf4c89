/*
 * Paints a bar whose length and centred text follow one value, held between 0 and m_max.
 * SetProgress stores a new value, then asks for a repaint and tells a screen reader; a change of
 * display does the same with the value untouched.
 */
#include "components/TGauge.h"

#include "components/Legibility.h"
#include "components/ValueDisplayChoice.h"
#include "platform/QtSurface.h"

#include <QAccessible>

#include <QPainter>

#include <algorithm>

namespace prismela {

TGauge::TGauge(QWidget* parent) : QWidget(parent)
{
    connect(&ValueDisplayChoice::instance(), &ValueDisplayChoice::changed, this, [this] {
        update();
        announceValue();
    });
}

void TGauge::announceValue()
{
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(this, m_value);
        QAccessible::updateAccessibility(&changed);
    }
}

void TGauge::SetProgress(int value)
{
    value = std::clamp(value, 0, m_max);
    // An unchanged value, after clamping, causes neither a repaint nor an announcement.
    if (value != m_value) {
        m_value = value;
        update();
        announceValue();
    }
}

void TGauge::SetForeColor(TColor c)
{
    m_fore = c & 0xFFFFFFu;
    update();
}

QString TGauge::text() const
{
    const ValueDisplay display = shownValues();
    // Integer division rounds down: 254 of 255 gives 25400 / 255 = 99, so only the full value
    // reads 100%.
    if (display == ValueDisplay::Percent)
        return QString::number(100 * m_value / m_max) + QLatin1Char('%');
    return QString::fromStdString(amountText(display, m_value));
}

void TGauge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(inside, Qt::white);
    const QRect bar(inside.left(), inside.top(), inside.width() * m_value / m_max, inside.height());
    painter.fillRect(bar, qColorOf(m_fore));
    // The text reads black on the white part, and on the bar in black or
    // white, whichever stands out from the bar's colour.
    painter.setClipRect(inside);
    painter.setPen(Qt::black);
    painter.drawText(inside, Qt::AlignCenter, text());
    // The same text is drawn again in the same place, clipped to the bar, so a figure that the
    // bar's end crosses changes colour there.
    painter.setClipRect(bar);
    painter.setPen(qColorOf(inkOn(m_fore)));
    painter.drawText(inside, Qt::AlignCenter, text());
}

}  // namespace prismela
