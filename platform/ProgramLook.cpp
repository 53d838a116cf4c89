#include "platform/ProgramLook.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace prismela {

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ScrollBar)
        return;
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!bar)
        return;
    // A plain trough and a dark thumb: Fusion's two near-whites hide the thumb.
    const QRect groove = subControlRect(control, bar, SC_ScrollBarGroove, widget);
    const QRect thumb = subControlRect(control, bar, SC_ScrollBarSlider, widget);
    painter->save();
    painter->fillRect(groove, QColor::fromRgb(kTrough));
    if (thumb.isValid()) {
        painter->fillRect(thumb, QColor::fromRgb(kThumbEdge));
        painter->fillRect(thumb.adjusted(1, 1, -1, -1), QColor::fromRgb(kThumb));
    }
    if (bar->state & State_HasFocus) {
        painter->setPen(QPen(QColor::fromRgb(kFocusMark), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(bar->rect).adjusted(1, 1, -1, -1));
    }
    painter->restore();
}

QPalette programPalette()
{
    const QColor face(0xF0, 0xF0, 0xF0);
    QPalette palette(Qt::black, face, Qt::white, QColor(0xA0, 0xA0, 0xA0), QColor(0xA0, 0xA0, 0xA0), Qt::black,
                     Qt::white, Qt::white, face);
    palette.setColor(QPalette::Midlight, QColor(0xE3, 0xE3, 0xE3));
    palette.setColor(QPalette::Shadow, QColor(0x69, 0x69, 0x69));
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x00, 0x78, 0xD7));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, QColor(0x6D, 0x6D, 0x6D));
    palette.setColor(QPalette::AlternateBase, QColor(0xF5, 0xF5, 0xF5));
    const QColor greyed(0x6D, 0x6D, 0x6D);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, greyed);
    return palette;
}

void applyProgramLook(QApplication& app)
{
    app.setStyle(new ProgramStyle);
    app.setPalette(programPalette());
}

}  // namespace prismela
