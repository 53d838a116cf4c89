#include "components/FocusMarks.h"

#include <QApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace prismela {

// The frame around the focused control: a child of its window, above every
// other, letting the mouse through to what lies under it. Qt's own focus
// frame class, placed here by hand, keeps it out of what assistive tools
// list among the window's controls.
class FocusFrame : public QFocusFrame {
public:
    explicit FocusFrame(QWidget* window) : QFocusFrame(window) { setObjectName(QStringLiteral("FocusFrame")); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QPainterPath path;
        const int half = FocusMarks::kFrameWidth / 2;
        path.addRect(QRectF(half, half, width() - 2 * half, height() - 2 * half));
        paintMarkLine(painter, path);
    }
};

namespace {

bool isModifierOnly(const QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_unknown:
        return true;
    default:
        return false;
    }
}

// The frame surrounds the control, just outside its edge, and is kept
// inside the control's parent: a picture that fills its page gets its
// frame on its own edge rather than over the toolbar.
QRect frameRectOf(const QWidget* focus)
{
    const QWidget* window = focus->window();
    // The inner white band lies on the control's own edge.
    const int out = FocusMarks::kFrameWidth - 2;
    QRect frame(focus->mapTo(window, QPoint(0, 0)), focus->size());
    frame.adjust(-out, -out, out, out);
    QRect bounds = window->rect();
    if (const QWidget* parent = focus->parentWidget(); parent && !focus->isWindow())
        bounds = QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
    // Kept whole when a side is outside: that side moves in.
    const QRect inside = frame.intersected(bounds);
    return inside.isEmpty() ? frame : inside;
}

}  // namespace

FocusMarks& FocusMarks::instance()
{
    // Destroyed with the application, as its child.
    static QPointer<FocusMarks> marks;
    if (!marks)
        marks = new FocusMarks;
    return *marks;
}

FocusMarks::FocusMarks() : QObject(QCoreApplication::instance())
{
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
    follow(QApplication::focusWidget());
}

bool FocusMarks::showsOn(const QWidget* widget) const
{
    return m_keyboard && widget && widget == m_focus && widget->hasFocus();
}

void FocusMarks::setKeyboardInUse(bool inUse)
{
    if (inUse == m_keyboard)
        return;
    m_keyboard = inUse;
    placeFrame();
    emit changed();
}

void FocusMarks::follow(QWidget* focus)
{
    m_focus = focus;
    placeFrame();
    emit changed();
}

void FocusMarks::placeFrame()
{
    QWidget* focus = m_focus;
    if (!m_keyboard || !focus || !focus->isVisible()) {
        if (m_frame)
            m_frame->hide();
        return;
    }
    QWidget* window = focus->window();
    if (!m_frame || m_frame->parentWidget() != window) {
        delete m_frame;
        m_frame = new FocusFrame(window);
    }
    m_frame->setGeometry(frameRectOf(focus));
    m_frame->raise();
    m_frame->show();
}

bool FocusMarks::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    // Only the input tells: Qt moves the focus "by Tab" also when a page
    // holding it is hidden. A shortcut, with Ctrl or Alt (Ctrl+R, a screen's
    // Ctrl+2) or on a function key (F1, F11), moves nothing by the keyboard:
    // a pupil at the mouse who uses one sees no marks appear.
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool shortcut = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) ||
                              (key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F35);
        if (!isModifierOnly(key) && !shortcut)
            setKeyboardInUse(true);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        setKeyboardInUse(false);
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (watched == m_focus)
            placeFrame();
        break;
    default:
        break;
    }
    return false;
}

void paintMarkLine(QPainter& painter, const QPainterPath& path)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPath(path);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPath(path);
    painter.restore();
}

}  // namespace prismela
