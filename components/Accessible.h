#pragma once
// What assistive tools read of the program's own widgets: the value of a
// slider or gauge as its label shows it, the colour of a swatch, the pots
// of the paint picture one by one (also shown as their hints).
#include "Colour.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace prismela {

// A part of a picture that a screen reader names on its own.
struct AccessiblePart {
    QString name;
    QRect rect;  // in the widget's coordinates
};
void giveAccessibleParts(QWidget* widget, std::function<std::vector<AccessiblePart>()> parts);

// The French name of a colour, from the program's one table of names:
// what the swatches' and pots' hints, the pixel tag and the screen reader say.
QString colourName(TColor colour);

// Makes the program's interfaces the ones that assistive tools meet.
void installAccessibleVoices();

}  // namespace prismela
