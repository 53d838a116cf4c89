#pragma once
#include "core/Colour.h"

#include <QWidget>

namespace prismela {

// A horizontal bar gauge on white, its value written in the middle as
// floor(100 x value / max) followed by "%", or as the value itself in
// decimal or hexadecimal when that display is chosen.
class TGauge : public QWidget {
    Q_OBJECT
public:
    explicit TGauge(QWidget* parent = nullptr);

    int Progress() const { return m_value; }
    void SetProgress(int value);
    int MaxValue() const { return m_max; }
    TColor ForeColor() const { return m_fore; }
    void SetForeColor(TColor c);
    QString text() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // Tells a screen reader that the value it reads has changed.
    void announceValue();

    int m_value = 0;
    int m_max = 255;
    TColor m_fore = clBlack;
};

}  // namespace prismela
