/*
 * Watches a drawing through an event filter and passes its key presses and focus arrivals to a
 * subclass, whose marks are painted as the drawing's overlay. After a key the subclass used, and
 * after each FocusMarks change, the pixel tag is given the cursor's point, or none while the marks
 * are hidden.
 */
#include "screens/DrawingKeys.h"

#include "components/FocusMarks.h"
#include "components/PixelTag.h"
#include "components/SurfaceWidget.h"
#include "platform/Handler.h"

#include <QKeyEvent>

namespace prismela {

DrawingKeys::DrawingKeys(SurfaceWidget* drawing) : QObject(drawing), m_drawing(drawing)
{
    // A tab stop, and a click gives it the focus too.
    drawing->setFocusPolicy(Qt::StrongFocus);
    drawing->installEventFilter(this);
    drawing->setOverlay([this](QPainter& painter) {
        // Remembered at each painting, so that the handler below compares with what the last
        // painting showed.
        m_marksShown = FocusMarks::instance().showsOn(m_drawing);
        if (m_marksShown)
            paintMarks(painter);
    });
    // Painted again only when its marks come or go.
    connect(&FocusMarks::instance(), &FocusMarks::changed, drawing, [this] {
        if (FocusMarks::instance().showsOn(m_drawing) != m_marksShown)
            m_drawing->update();
        placeTag();
    });
}

void DrawingKeys::placeTag()
{
    PixelTag* tag = PixelTag::of(m_drawing);
    if (!tag)
        return;
    tag->followKeyboard(FocusMarks::instance().showsOn(m_drawing) ? cursorPoint() : std::nullopt);
}

bool DrawingKeys::eventFilter(QObject*, QEvent* event)
{
    // Only observed: the event still goes on to the widget, as FocusIn is no KeyPress and false is
    // returned below.
    if (event->type() == QEvent::FocusIn)
        runHandler([this] { focusEntered(); });
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    bool used = false;
    runHandler([&] { used = press(key->key(), key->modifiers()); });
    if (used)
        placeTag();
    return used;
}

}  // namespace prismela
