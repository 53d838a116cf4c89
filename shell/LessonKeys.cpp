/*
 * Binds two shortcuts owned by the window whose actions find their target at the moment of the key
 * press: the screen is asked for anew each time, so changing screens needs no rebinding.
 */
#include "shell/LessonKeys.h"

#include "components/ValueDisplayChoice.h"
#include "platform/Handler.h"

#include <QShortcut>

namespace prismela {

void addLessonKeys(QWidget& window, std::function<Screen&()> currentScreen)
{
    auto* cycle = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), &window);
    QObject::connect(cycle, &QShortcut::activated, &window,
                     asHandler([] { ValueDisplayChoice::instance().cycle(); }));
    auto* reset = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), &window);
    QObject::connect(reset, &QShortcut::activated, &window,
                     asHandler([currentScreen = std::move(currentScreen)] { currentScreen().reset(); }));
}

}  // namespace prismela
