#pragma once
#include <QPalette>
#include <QProxyStyle>

#include "platform/ScrollBarLook.h"

class QApplication;

namespace prismela {

// Fusion, with sliders whose thumb stands out from its trough and shows a
// focus mark, so that the lesson's thumb positions read at a glance. The
// sliders' frames are drawn once for each look and copied at each repaint
// where the zoom allows it (see ScrollBarFrames).
class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    ProgramStyle();
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

    static constexpr QRgb kTrough = 0xFFDCDCDC;
    static constexpr QRgb kThumb = 0xFF6A6A6A;
    static constexpr QRgb kThumbEdge = 0xFF3A3A3A;
    static constexpr QRgb kFocusMark = 0xFF0050C8;

private:
    ScrollBarFrames m_frames;
};

// The forms' own colours: button face, window and text, whatever the desktop's theme.
QPalette programPalette();

// Draws every window with the program's style and palette; called once the
// application object exists, after Qt has read -style and QT_STYLE_OVERRIDE.
void applyProgramLook(QApplication& app);

}  // namespace prismela
