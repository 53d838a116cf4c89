#pragma once
#include "core/Colour.h"

#include <QWidget>

namespace prismela {

// A rectangle with a one-pixel pen and a solid brush: the colour swatches.
// Its hint is the name of its colour.
class TShape : public QWidget {
    Q_OBJECT
public:
    explicit TShape(QWidget* parent = nullptr);

    TColor BrushColor() const { return m_brush; }
    void SetBrushColor(TColor c);
    TColor PenColor() const { return m_pen; }
    void SetPenColor(TColor c);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    TColor m_brush = clWhite;
    TColor m_pen = clBlack;
};

}  // namespace prismela
