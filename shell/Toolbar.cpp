#include "Toolbar.h"

#include "Resources.h"

#include <QIcon>

namespace prismela {

namespace {

constexpr int kTop = 14;
constexpr int kSide = 40;

}  // namespace

QToolButton* makeToolButton(QWidget* toolbar, const ToolButtonSpec& entry)
{
    auto* button = new QToolButton(toolbar);
    button->setObjectName(entry.name);
    button->setGeometry(entry.left, kTop, kSide, kSide);
    button->setCheckable(entry.screenButton);
    button->setFocusPolicy(Qt::NoFocus);
    const QString name = entry.name.toUpper();
    button->setIcon(Resources::icon(name, entry.twoImageGlyph ? Resources::IconLayout::NormalAndDisabled
                                                              : Resources::IconLayout::Whole));
    // Shown at its own size, the drawing of the window's scale pixel for
    // pixel: a glyph scaled by a pixel or two turns blurred.
    const QSize points = Resources::pictureSize(name);
    button->setIconSize(entry.twoImageGlyph ? QSize(points.width() / 2, points.height()) : points);
    if (entry.hintShown)
        button->setToolTip(entry.hint);
    else
        button->setAccessibleDescription(entry.hint);
    return button;
}

}  // namespace prismela
