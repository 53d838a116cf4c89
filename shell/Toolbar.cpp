#include "shell/Toolbar.h"

#include "platform/Resources.h"

#include <QAction>
#include <QIcon>

#include <memory>
#include <utility>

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
    button->setAccessibleName(entry.hint);
    if (!entry.key.isEmpty()) {
        button->setAccessibleDescription(QStringLiteral("Touche : ") + entry.key.toString(QKeySequence::NativeText));
        // The window's key, whatever has the focus in it; a memo keeps the
        // editing keys it claims for itself.
        auto* action = new QAction(button);
        action->setShortcut(entry.key);
        action->setShortcutContext(Qt::WindowShortcut);
        toolbar->window()->addAction(action);
        QObject::connect(action, &QAction::triggered, button, &QToolButton::click);
    }
    return button;
}

void onEveryPress(QAbstractButton* button, const std::function<void()>& handler)
{
    // A press on the button already down changes nothing it could tell by
    // its state: that case alone runs from the click.
    auto wasDown = std::make_shared<bool>(false);
    QObject::connect(button, &QAbstractButton::pressed, button, [button, wasDown] { *wasDown = button->isChecked(); });
    QObject::connect(button, &QAbstractButton::toggled, button, [handler](bool down) {
        if (down)
            handler();
    });
    QObject::connect(button, &QAbstractButton::clicked, button, [handler, wasDown] {
        if (std::exchange(*wasDown, false))
            handler();
    });
}

}  // namespace prismela
