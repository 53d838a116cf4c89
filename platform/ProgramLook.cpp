/*
 * Gives the application a Fusion-based style and a fixed palette. Scroll bars are painted here in
 * two layers, frames and then lesson marks, while other complex controls fall through to Fusion.
 */
#include "platform/ProgramLook.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace prismela {

// The base class is built first, so baseStyle() already returns the Fusion style when m_frames
// receives it.
ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), m_frames(baseStyle()) {}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const
{
    // The cast gives null when the option is not a slider's, and the base style then draws it.
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    m_frames.paint(bar, painter, widget);
    paintLessonMarks(this, bar, painter, widget);
}

QPalette programPalette()
{
    const QColor face(0xF0, 0xF0, 0xF0);
    // Roles go by position: window text, button, light, dark, mid, text, bright text, base,
    // window.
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
    // Must follow the calls above: setColor without a group writes the disabled group too, and
    // would turn greyed button text black again.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, greyed);
    return palette;
}

void applyProgramLook(QApplication& app)
{
    // The application takes ownership of the style.
    app.setStyle(new ProgramStyle);
    app.setPalette(programPalette());
}

}  // namespace prismela
