#pragma once
#include <QKeySequence>
#include <QString>
#include <QToolButton>

#include <functional>

namespace prismela {

// One picture button of the main window's toolbar.
struct ToolButtonSpec {
    QString name;        // objectName, and the glyph's resource name in capitals
    int left = 0;
    QString hint;
    bool hintShown = true;
    bool screenButton = false;  // one of the seven screens: checkable, in the radio group
    bool twoImageGlyph = false; // glyph holds the normal and the disabled image side by side
    QKeySequence key;           // presses the button from anywhere in its window
};

// A 40 x 40 button at top 14 of the toolbar, with its glyph, hint and key.
// Assistive tools read the hint as its name and the key as its description.
QToolButton* makeToolButton(QWidget* toolbar, const ToolButtonSpec& entry);

// Runs `handler` each time the button is pressed down, by the mouse, a key,
// the program or an assistive tool's toggle, and each time it is pressed
// again while already down; once a press.
void onEveryPress(QAbstractButton* button, const std::function<void()>& handler);

}  // namespace prismela
