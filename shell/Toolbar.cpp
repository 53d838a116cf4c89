#include "Toolbar.h"

#include "Resources.h"

#include <QIcon>

namespace prismela {

namespace {

constexpr int kTop = 14;
constexpr int kSide = 40;

// One of the two pictures side by side in `both`, with its ratio.
QPixmap halfOf(const QPixmap& both, int index)
{
    const int half = both.width() / 2;
    QPixmap picture = both.copy(index * half, 0, half, both.height());
    picture.setDevicePixelRatio(both.devicePixelRatio());
    return picture;
}

QIcon glyphIcon(const QString& name, bool twoImages)
{
    if (!twoImages)
        return Resources::icon(name);
    QIcon icon;
    for (int scale = 1; scale <= Resources::kLargestScale; ++scale) {
        const QPixmap both = Resources::pixmap(name, scale);
        icon.addPixmap(halfOf(both, 0));
        icon.addPixmap(halfOf(both, 1), QIcon::Disabled);
    }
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
    const QString name = entry.name.toUpper();
    button->setIcon(glyphIcon(name, entry.twoImageGlyph));
    // Shown at its own size, the drawing of the window's scale pixel for
    // pixel: a glyph scaled by a pixel or two turns blurred.
    const QSize points = Resources::pixmap(name, 1).size();
    button->setIconSize(entry.twoImageGlyph ? QSize(points.width() / 2, points.height()) : points);
    if (entry.hintShown)
        button->setToolTip(entry.hint);
    else
        button->setAccessibleDescription(entry.hint);
    return button;
}

}  // namespace prismela
