#pragma once
#include "screens/DrawingKeys.h"

#include <QString>

namespace prismela {

class DiscScreen;

// The discs by the keyboard, while their panel has the focus: R, V and B
// choose the red, green or blue disc (on the inks' screen also C, M and J,
// the disc drawn in that ink), the arrows move it by one pixel, by ten with
// Shift. The chosen disc is ringed while the keyboard's marks show.
class DiscKeys : public DrawingKeys {
    Q_OBJECT
public:
    explicit DiscKeys(DiscScreen& discs);

    int chosenChannel() const { return m_channel; }

protected:
    bool press(int key, Qt::KeyboardModifiers modifiers) override;
    void focusEntered() override;
    void paintMarks(QPainter& painter) override;
    // The chosen disc's centre, which moves with it.
    std::optional<QPoint> cursorPoint() const override;

private:
    void choose(int channel);
    // The discs as a screen reader names them, in the look of the current screen.
    QString discName(int channel) const;
    QString chosenText() const;

    DiscScreen& m_discs;
    int m_channel = 0;
};

}  // namespace prismela
