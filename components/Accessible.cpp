#include "components/Accessible.h"

#include "components/Slider.h"
#include "components/TGauge.h"
#include "components/TShape.h"
#include "components/ValueDisplayChoice.h"
#include "core/ColourNames.h"

#include <QAbstractSlider>
#include <QAccessibleWidget>
#include <QLocale>
#include <QHelpEvent>
#include <QStackedWidget>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace prismela {

namespace {

constexpr const char* kRoleProperty = "prismelaAccessibleRole";

// Also the hint of each part: the pointer resting on one shows its name.
class PartsVoice : public QObject {
    Q_OBJECT
public:
    PartsVoice(QWidget* widget, std::function<std::vector<AccessiblePart>()> list, QAccessible::Role ownRole)
        : QObject(widget), parts(std::move(list)), role(ownRole)
    {
        widget->installEventFilter(this);
    }
    std::function<std::vector<AccessiblePart>()> parts;
    QAccessible::Role role;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        for (const AccessiblePart& part : parts())
            if (part.rect.contains(help->pos())) {
                QToolTip::showText(help->globalPos(), part.name, widget, part.rect);
                return true;
            }
        QToolTip::hideText();
        event->ignore();
        return true;
    }
};

// The number that a shown text writes, and its figures after the decimal
// separator: "39%" is 39, "2,00" or "2.00" is 2 to two places.
struct ShownNumber {
    double value;
    int decimals;
};
std::optional<ShownNumber> numberIn(QString text)
{
    text.remove(QLatin1Char('%')).remove(QChar(0x00A0)).remove(QChar(0x202F));
    text = text.trimmed();
    for (const QLocale& locale : {QLocale::system(), QLocale::c()}) {
        bool ok = false;
        const double value = locale.toDouble(text, &ok);
        if (ok) {
            const qsizetype point = text.indexOf(locale.decimalPoint());
            return ShownNumber{value, point < 0 ? 0 : int(text.size() - point - 1)};
        }
    }
    return std::nullopt;
}

// A slider or a gauge: its value reads as the text that the pupil sees. A
// slider also gives that text as its description, and its value as the
// number written there, in the range of the shown scale: Qt's bridge to
// the desktop's assistive tools carries values as numbers only.
class ValueAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    ValueAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt reaches the value interface through this cast; without the branch a tool would learn
        // the role but have no value to read or set.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        // The shown text first, then what the slider says of itself
        // ("Positions de 1 à 254").
        if (t == QAccessible::Description && slider() && slider()->valueText) {
            const QString own = widget()->accessibleDescription();
            return own.isEmpty() ? shownText() : shownText() + QStringLiteral(", ") + own.toLower();
        }
        if (t != QAccessible::Value)
            return QAccessibleWidget::text(t);
        return shownText();
    }

    QVariant currentValue() const override { return range().value; }
    void setCurrentValue(const QVariant& value) override
    {
        Slider* bar = slider();
        if (!bar)
            return;
        if (bar->shownRange.isEmpty()) {
            bar->setValue(value.toInt());
            return;
        }
        const auto [shownMinimum, shownMaximum] = bar->shownRange;
        const double along = (value.toDouble() - shownMinimum) / (shownMaximum - shownMinimum);
        bar->setValue(bar->minimum() + int(std::lround(along * (bar->maximum() - bar->minimum()))));
    }
    QVariant maximumValue() const override { return range().maximum; }
    QVariant minimumValue() const override { return range().minimum; }
    QVariant minimumStepSize() const override { return range().step; }

private:
    Slider* slider() const { return qobject_cast<Slider*>(widget()); }

    QString shownText() const
    {
        if (const auto* gauge = qobject_cast<const TGauge*>(widget()))
            return gauge->text();
        const Slider* bar = slider();
        return bar->valueText ? bar->valueText() : QString::number(bar->value());
    }

    struct Range {
        double value;
        double minimum;
        double maximum;
        double step;
    };
    Range range() const
    {
        if (const auto* gauge = qobject_cast<const TGauge*>(widget()))
            return {double(gauge->Progress()), 0, double(gauge->MaxValue()), 1};
        const Slider* bar = slider();
        const std::optional<ShownNumber> shown = numberIn(shownText());
        if (bar->shownRange.isEmpty() || !shown)
            return {double(bar->value()), double(bar->minimum()), double(bar->maximum()), 1};
        // The step is the text's last figure: a reader speaks as many places as the label shows.
        return {shown->value, bar->shownRange.minimum, bar->shownRange.maximum, std::pow(10.0, -shown->decimals)};
    }
};

// A colour swatch says its colour; one with a name of its own says it as
// its description.
class ShapeAccessible : public QAccessibleWidget {
public:
    explicit ShapeAccessible(TShape* shape) : QAccessibleWidget(shape, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override
    {
        const QString colour = colourName(static_cast<const TShape*>(widget())->BrushColor());
        const QString own = widget()->accessibleName();
        // A red swatch without a name of its own gives "rouge" as its name; one named "Encre"
        // gives "Encre" as its name and "rouge" as its description.
        if (t == QAccessible::Name)
            return own.isEmpty() ? colour : own;
        if (t == QAccessible::Description && !own.isEmpty())
            return colour;
        return QAccessibleWidget::text(t);
    }
};

class PartsAccessible;

// Where a part lies in its owner: a widget of its own where it has one.
QRect rectOf(const AccessiblePart& part)
{
    return part.widget ? part.widget->geometry() : part.rect;
}

// One named part of a picture; it has no widget of its own.
class PartAccessible : public QAccessibleInterface {
public:
    PartAccessible(PartsAccessible* owner, int index) : m_owner(owner), m_index(index) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return part().role; }
    QAccessible::State state() const override { return {}; }

private:
    AccessiblePart part() const;

    PartsAccessible* m_owner;
    int m_index;
};

class PartsAccessible : public QAccessibleWidget {
public:
    PartsAccessible(QWidget* widget, const PartsVoice* voice)
        : QAccessibleWidget(widget, voice->role), m_voice(voice)
    {
    }
    ~PartsAccessible() override
    {
        for (QAccessible::Id id : m_childIds)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(parts().size()); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (QWidget* own = parts()[std::size_t(index)].widget)
            return QAccessible::queryAccessibleInterface(own);
        while (int(m_childIds.size()) <= index) {
            auto* part = new PartAccessible(const_cast<PartsAccessible*>(this), int(m_childIds.size()));
            m_childIds.push_back(QAccessible::registerAccessibleInterface(part));
        }
        return QAccessible::accessibleInterface(m_childIds[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<AccessiblePart> list = parts();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].widget ? child->object() == list[i].widget
                               : i < m_childIds.size() && QAccessible::accessibleInterface(m_childIds[i]) == child)
                return int(i);
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        const std::vector<AccessiblePart> list = parts();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (rectOf(list[i]).contains(local))
                return child(int(i));
        return nullptr;
    }

    std::vector<AccessiblePart> parts() const { return m_voice->parts(); }
    QWidget* owner() const { return widget(); }

private:
    const PartsVoice* m_voice;
    mutable std::vector<QAccessible::Id> m_childIds;
};

QWindow* PartAccessible::window() const
{
    return m_owner->window();
}

QAccessibleInterface* PartAccessible::parent() const
{
    return m_owner;
}

AccessiblePart PartAccessible::part() const
{
    const std::vector<AccessiblePart> list = m_owner->parts();
    return m_index < int(list.size()) ? list[std::size_t(m_index)] : AccessiblePart{};
}

QString PartAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? part().name : QString();
}

QRect PartAccessible::rect() const
{
    const QRect local = rectOf(part());
    return QRect(m_owner->owner()->mapToGlobal(local.topLeft()), local.size());
}

QAccessibleInterface* programInterface(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (qobject_cast<Slider*>(widget))
        return new ValueAccessible(widget, QAccessible::Slider);
    if (qobject_cast<TGauge*>(widget))
        return new ValueAccessible(widget, QAccessible::ProgressBar);
    if (const QVariant role = widget->property(kRoleProperty); role.isValid())
        return new QAccessibleWidget(widget, QAccessible::Role(role.toInt()));
    // The pages of a notebook are panes, which a screen reader names as the focus enters them.
    if (qobject_cast<QStackedWidget*>(widget->parentWidget()) && !widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Pane);
    if (const auto* voice = widget->findChild<PartsVoice*>(QString(), Qt::FindDirectChildrenOnly))
        return new PartsAccessible(widget, voice);
    if (auto* shape = qobject_cast<TShape*>(widget))
        return new ShapeAccessible(shape);
    return nullptr;
}

}  // namespace

// A widget's interface may be made before the widget gets its voice or its
// role (setting its name makes one): it is dropped, and the next question
// makes it anew through the program's factory.
void forgetInterfaceOf(QWidget* widget)
{
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void giveAccessibleParts(QWidget* widget, std::function<std::vector<AccessiblePart>()> parts, QAccessible::Role role)
{
    new PartsVoice(widget, std::move(parts), role);
    forgetInterfaceOf(widget);
}

void setAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    widget->setProperty(kRoleProperty, int(role));
    forgetInterfaceOf(widget);
}

void giveReadingOrder(QWidget* container, std::vector<AccessiblePart> order)
{
    giveAccessibleParts(container, [order = std::move(order)] { return order; }, QAccessible::Client);
}

QString potDescription(int pot, TColor paint)
{
    const QString values = QString::fromStdString(pixelValuesText(shownValues(), paint, false));
    return QStringLiteral("Pot %1 : %2, %3").arg(pot).arg(colourName(paint), values);
}

void announce(QWidget* near, const QString& text)
{
    if (!QAccessible::isActive() || !near->window())
        return;
    // A notification of no size, which a screen reader speaks as it shows:
    // Qt 6.4 hands a change of description to the desktop without its text,
    // and a screen reader has nothing to say of it.
    QWidget* window = near->window();
    auto* notice = window->findChild<QWidget*>(QStringLiteral("Annonce"), Qt::FindDirectChildrenOnly);
    if (!notice) {
        notice = new QWidget(window);
        notice->setObjectName(QStringLiteral("Annonce"));
        notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        notice->setFocusPolicy(Qt::NoFocus);
        notice->setGeometry(0, 0, 0, 0);
        setAccessibleRole(notice, QAccessible::Notification);
    }
    notice->hide();
    notice->setAccessibleName(text);
    notice->show();
}

void tellDescription(QWidget* widget, const QString& text, Telling telling)
{
    widget->setAccessibleDescription(text);
    // Said again when unchanged: a step onto the same colour still answers the key.
    if (telling == Telling::Spoken && widget->hasFocus())
        announce(widget, text);
}

void tellDescriptionChanged(QWidget* widget)
{
    // Told only while a tool listens: the event costs an allocation in Qt's cache.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent changed(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    if (widget->hasFocus())
        announce(widget, QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description));
}

void enterNamedPane(QWidget* pane, const QString& name)
{
    pane->setAccessibleName(name);
    pane->setFocus(Qt::OtherFocusReason);
}

QString colourName(TColor colour)
{
    return QString::fromUtf8(colourNameOf(colour));
}

void installAccessibleVoices()
{
    // Installed once: the factory list would otherwise grow at each call.
    static const bool installed = [] {
        QAccessible::installFactory(programInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace prismela

#include "Accessible.moc"
