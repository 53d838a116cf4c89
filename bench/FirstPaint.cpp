/*
 * Shows a window until a chosen widget gets its first paint, and rebuilds a widget tree out of
 * stock Qt classes for comparison. An event filter raises a flag, which the showing loop polls
 * between rounds of event processing. The rebuilding is recursive and reads the model's current
 * state; the count of classes is taken from such a copy. Peak memory is read separately, from
 * /proc.
 */
#include "bench/FirstPaint.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include <map>

namespace prismela::bench {

PaintWatch::PaintWatch(QWidget& watched) : m_watched(watched)
{
    watched.installEventFilter(this);
}

PaintWatch::~PaintWatch()
{
    m_watched.removeEventFilter(this);
}

bool PaintWatch::eventFilter(QObject*, QEvent* event)
{
    // The flag stays up once raised, and returning false lets the paint go on to the widget.
    m_painted = m_painted || event->type() == QEvent::Paint;
    return false;
}

bool showUntilPainted(QWidget& window, QWidget& watched)
{
    // Installed before the show, so that a paint delivered at once is not missed.
    const PaintWatch watch(watched);
    window.show();
    // The paint is delivered inside processEvents: once it is seen, it is done.
    const QDeadlineTimer deadline(5000);
    while (!watch.painted() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return watch.painted();
}

namespace {

// The program's own widgets become the Qt class they are built on; one built
// straight on QWidget becomes a plain widget.
QWidget* replicaOf(const QWidget& model, QWidget* parent)
{
    QWidget* copy = nullptr;
    // Classes derived from QFrame, such as QLabel and QPlainTextEdit, must be tried before QFrame
    // itself, or they would end as bare frames.
    if (const auto* button = qobject_cast<const QToolButton*>(&model)) {
        auto* tool = new QToolButton(parent);
        tool->setIcon(button->icon());
        tool->setIconSize(button->iconSize());
        tool->setCheckable(button->isCheckable());
        tool->setChecked(button->isChecked());
        copy = tool;
    } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&model)) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setVerticalScrollBarPolicy(memo->verticalScrollBarPolicy());
        edit->setPlainText(memo->toPlainText());
        copy = edit;
    } else if (const auto* slider = qobject_cast<const QScrollBar*>(&model)) {
        auto* bar = new QScrollBar(slider->orientation(), parent);
        // The range goes before the value, which Qt clamps: 150 set on a new bar's default 0 to 99
        // would become 99.
        bar->setRange(slider->minimum(), slider->maximum());
        bar->setValue(slider->value());
        copy = bar;
    } else if (const auto* label = qobject_cast<const QLabel*>(&model)) {
        auto* text = new QLabel(label->text(), parent);
        text->setAlignment(label->alignment());
        text->setAutoFillBackground(label->autoFillBackground());
        copy = text;
    } else if (const auto* check = qobject_cast<const QCheckBox*>(&model)) {
        copy = new QCheckBox(check->text(), parent);
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(&model)) {
        copy = new QRadioButton(radio->text(), parent);
    } else if (const auto* group = qobject_cast<const QGroupBox*>(&model)) {
        copy = new QGroupBox(group->title(), parent);
    } else if (const auto* frame = qobject_cast<const QFrame*>(&model)) {
        auto* plain = new QFrame(parent);
        plain->setFrameStyle(frame->frameStyle());
        copy = plain;
    } else {
        copy = new QWidget(parent);
    }
    // Only a font set on the model itself is copied; an inherited one is left to come from the
    // copy's parent.
    if (model.testAttribute(Qt::WA_SetFont))
        copy->setFont(model.font());
    if (model.testAttribute(Qt::WA_SetPalette))
        copy->setPalette(model.palette());
    copy->setGeometry(model.geometry());
    // isHidden is asked rather than isVisible, which is false for every child of a window not yet
    // shown.
    copy->setVisible(!model.isHidden());
    // A scroll area makes its viewport and scroll bars itself.
    if (!qobject_cast<const QAbstractScrollArea*>(&model))
        for (const QWidget* child : model.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            replicaOf(*child, copy);
    return copy;
}

}  // namespace

std::unique_ptr<QWidget> qtReplica(const QWidget& model)
{
    std::unique_ptr<QWidget> window(replicaOf(model, nullptr));
    // A model already on screen would have its copy shown too, so the copy is hidden until the
    // caller shows it.
    window->setVisible(false);
    return window;
}

QWidget& lastReplicaWidget(QWidget& replica)
{
    // Qt paints siblings in list order, so the last child is the topmost; a replica without
    // children is watched itself.
    const QList<QWidget*> children = replica.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return children.isEmpty() ? replica : *children.back();
}

QString qtKinds(const QWidget& model)
{
    // Counted on the copy, where the program's own classes have become Qt's; the window itself is
    // left out, and the map sorts the names.
    const std::unique_ptr<QWidget> replica = qtReplica(model);
    std::map<QString, int> counts;
    for (const QWidget* widget : replica->findChildren<QWidget*>()) {
        // What a scroll area makes itself comes with it.
        if (!qobject_cast<const QAbstractScrollArea*>(widget->parentWidget()))
            ++counts[QString::fromLatin1(widget->metaObject()->className())];
    }
    QStringList kinds;
    for (const auto& [kind, count] : counts)
        kinds << kind + QLatin1Char('=') + QString::number(count);
    return kinds.join(QLatin1Char(','));
}

long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "VmHWM: 12345 kB" gives 12345. A blank line still holds its newline, so an
    // empty one means nothing is left to read.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

}  // namespace prismela::bench
