#include "Accessible.h"

#include "ColourNames.h"
#include "TGauge.h"
#include "TShape.h"
#include "TSlider.h"

#include <QAbstractSlider>
#include <QAccessibleWidget>

#include <QHelpEvent>
#include <QToolTip>

#include <utility>

namespace prismela {

namespace {

// Also the hint of each part: the pointer resting on one shows its name.
class TPartsVoice : public QObject {
    Q_OBJECT
public:
    TPartsVoice(QWidget* widget, std::function<std::vector<AccessiblePart>()> list)
        : QObject(widget), parts(std::move(list))
    {
        widget->installEventFilter(this);
    }
    std::function<std::vector<AccessiblePart>()> parts;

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

// A slider or a gauge: its value reads as the text that the pupil sees.
class TValueAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    TValueAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Value)
            return QAccessibleWidget::text(t);
        if (const auto* gauge = qobject_cast<const TGauge*>(widget()))
            return gauge->text();
        const auto* slider = static_cast<const TSlider*>(widget());
        return slider->valueText ? slider->valueText() : QString::number(slider->value());
    }

    QVariant currentValue() const override { return range().value; }
    void setCurrentValue(const QVariant& value) override
    {
        if (auto* slider = qobject_cast<QAbstractSlider*>(widget()))
            slider->setValue(value.toInt());
    }
    QVariant maximumValue() const override { return range().maximum; }
    QVariant minimumValue() const override { return range().minimum; }
    QVariant minimumStepSize() const override { return 1; }

private:
    struct Range {
        int value;
        int minimum;
        int maximum;
    };
    Range range() const
    {
        if (const auto* gauge = qobject_cast<const TGauge*>(widget()))
            return {gauge->Progress(), 0, gauge->MaxValue()};
        const auto* slider = static_cast<const QAbstractSlider*>(widget());
        return {slider->value(), slider->minimum(), slider->maximum()};
    }
};

// A colour swatch says its colour; one with a name of its own says it as
// its description.
class TShapeAccessible : public QAccessibleWidget {
public:
    explicit TShapeAccessible(TShape* shape) : QAccessibleWidget(shape, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override
    {
        const QString colour = colourName(static_cast<const TShape*>(widget())->BrushColor());
        const QString own = widget()->accessibleName();
        if (t == QAccessible::Name)
            return own.isEmpty() ? colour : own;
        if (t == QAccessible::Description && !own.isEmpty())
            return colour;
        return QAccessibleWidget::text(t);
    }
};

class TPartsAccessible;

// One named part of a picture; it has no widget of its own.
class TPartAccessible : public QAccessibleInterface {
public:
    TPartAccessible(TPartsAccessible* owner, int index) : m_owner(owner), m_index(index) {}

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
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override { return {}; }

private:
    AccessiblePart part() const;

    TPartsAccessible* m_owner;
    int m_index;
};

class TPartsAccessible : public QAccessibleWidget {
public:
    TPartsAccessible(QWidget* widget, const TPartsVoice* voice)
        : QAccessibleWidget(widget, QAccessible::Graphic), m_voice(voice)
    {
    }
    ~TPartsAccessible() override
    {
        for (QAccessible::Id id : m_childIds)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(parts().size()); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        while (int(m_childIds.size()) <= index) {
            auto* part = new TPartAccessible(const_cast<TPartsAccessible*>(this), int(m_childIds.size()));
            m_childIds.push_back(QAccessible::registerAccessibleInterface(part));
        }
        return QAccessible::accessibleInterface(m_childIds[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t i = 0; i < m_childIds.size(); ++i)
            if (QAccessible::accessibleInterface(m_childIds[i]) == child)
                return int(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        const std::vector<AccessiblePart> list = parts();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].rect.contains(local))
                return child(int(i));
        return nullptr;
    }

    std::vector<AccessiblePart> parts() const { return m_voice->parts(); }
    QWidget* owner() const { return widget(); }

private:
    const TPartsVoice* m_voice;
    mutable std::vector<QAccessible::Id> m_childIds;
};

QWindow* TPartAccessible::window() const
{
    return m_owner->window();
}

QAccessibleInterface* TPartAccessible::parent() const
{
    return m_owner;
}

AccessiblePart TPartAccessible::part() const
{
    const std::vector<AccessiblePart> list = m_owner->parts();
    return m_index < int(list.size()) ? list[std::size_t(m_index)] : AccessiblePart{};
}

QString TPartAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? part().name : QString();
}

QRect TPartAccessible::rect() const
{
    const QRect local = part().rect;
    return QRect(m_owner->owner()->mapToGlobal(local.topLeft()), local.size());
}

QAccessibleInterface* programInterface(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (qobject_cast<TSlider*>(widget))
        return new TValueAccessible(widget, QAccessible::Slider);
    if (qobject_cast<TGauge*>(widget))
        return new TValueAccessible(widget, QAccessible::ProgressBar);
    if (const auto* voice = widget->findChild<TPartsVoice*>(QString(), Qt::FindDirectChildrenOnly))
        return new TPartsAccessible(widget, voice);
    if (auto* shape = qobject_cast<TShape*>(widget))
        return new TShapeAccessible(shape);
    return nullptr;
}

}  // namespace

void giveAccessibleParts(QWidget* widget, std::function<std::vector<AccessiblePart>()> parts)
{
    new TPartsVoice(widget, std::move(parts));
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
