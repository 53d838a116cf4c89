#include "Toolbar.h"

#include "Resources.h"

#include <QIcon>

namespace prismela {

namespace {

constexpr int kTop = 14;
constexpr int kSide = 40;

QIcon glyphIcon(const QPixmap& glyph, bool twoImages)
{
    if (!twoImages)
        return QIcon(glyph);
    const int half = glyph.width() / 2;
    QIcon icon(glyph.copy(0, 0, half, glyph.height()));
    icon.addPixmap(glyph.copy(half, 0, half, glyph.height()), QIcon::Disabled);
    return icon;
}

}  // namespace

QToolButton* makeToolButton(QWidget* toolbar, const ToolButtonSpec& entry)
{
    auto* button = new QToolButton(toolbar);
    button->setObjectName(entry.name);
    button->setGeometry(entry.left, kTop, kSide, kSide);
    button->setCheckable(entry.screenButton);
    button->setFocusPolicy(Qt::NoFocus);
    const QPixmap glyph = Resources::pixmap(entry.name.toUpper());
    const QIcon icon = glyphIcon(glyph, entry.twoImageGlyph);
    button->setIcon(icon);
    // Shown at its own size: a glyph scaled by a pixel or two turns blurred.
    button->setIconSize(icon.availableSizes().value(0, glyph.size()));
    if (entry.hintShown)
        button->setToolTip(entry.hint);
    else
        button->setAccessibleDescription(entry.hint);
    return button;
}

}  // namespace prismela
