#pragma once
// What assistive tools read of the program's own widgets: the value of a
// slider or gauge as its label shows it, the colour of a swatch, the pots
// of the paint picture one by one (also shown as their hints).
#include "core/Colour.h"

#include <QAccessible>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace prismela {

// A part of a picture that a screen reader names on its own; or a control
// of its own, `widget`, listed in its place.
struct AccessiblePart {
    QString name{};
    QRect rect{};  // in the widget's coordinates
    QAccessible::Role role = QAccessible::Graphic;
    QWidget* widget = nullptr;
};
void giveAccessibleParts(QWidget* widget, std::function<std::vector<AccessiblePart>()> parts,
                         QAccessible::Role role = QAccessible::Graphic);

// The role a screen reader gives the widget, where Qt's own would mislead
// (a main window that is a plain widget, a frame that is a toolbar).
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// What a screen reader finds in a box, in the order given (its texts in
// reading order, then its button), whatever order they are painted in.
void giveReadingOrder(QWidget* container, std::vector<AccessiblePart> order);

// Names a page and moves the focus into it: a screen reader announces the
// page by that name. The focus must come from elsewhere to be announced.
void enterNamedPane(QWidget* pane, const QString& name);

// What a screen reader says of a paint pot: "Pot 8 : rouge 255, vert 128, bleu 0".
QString potDescription(int pot, TColor paint);

// Sets the widget's description and, spoken, has a screen reader say it
// while the widget has the focus; quiet where the focus is just coming,
// since a reader then reads the description itself.
enum class Telling { Spoken, Quiet };
void tellDescription(QWidget* widget, const QString& text, Telling telling = Telling::Spoken);
// Tells a screen reader that a description read from the state has changed,
// and speaks it while the widget has the focus.
void tellDescriptionChanged(QWidget* widget);
// Has a screen reader speak a short message now, whatever has the focus.
void announce(QWidget* near, const QString& text);

// The French name of a colour, from the program's one table of names:
// what the swatches' and pots' hints, the pixel tag and the screen reader say.
QString colourName(TColor colour);

// Makes the program's interfaces the ones that assistive tools meet.
void installAccessibleVoices();

}  // namespace prismela
