#pragma once
#include <QString>
#include <QToolButton>

namespace prismela {

// One picture button of the main window's toolbar.
struct ToolButtonSpec {
    QString name;        // objectName, and the glyph's resource name in capitals
    int left = 0;
    QString hint;
    bool hintShown = true;
    bool screenButton = false;  // one of the seven screens: checkable, in the radio group
    bool twoImageGlyph = false; // glyph holds the normal and the disabled image side by side
};

// A 40 x 40 button at top 14 of the toolbar, with its glyph and hint.
QToolButton* makeToolButton(QWidget* toolbar, const ToolButtonSpec& entry);

}  // namespace prismela
