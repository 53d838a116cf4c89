/*
 * Builds a page's three colour channels, each a shape, an upright slider and a label, and keeps
 * the labels in step with the positions and the chosen display. A slider move goes through
 * onChange to the page, which can call couple to align the sliders and writeLabel to show the
 * result. After construction the block writes its labels through showPercent, which also remembers
 * the percentage, so that rewriteLabels can repeat it when the display changes. The widgets are
 * created with the page as parent, and the block keeps plain pointers to them, indexed by channel.
 */
#include "components/SliderBlock.h"

#include "components/Accessible.h"
#include "components/Faces.h"
#include "components/Slider.h"
#include "components/TShape.h"
#include "components/ValueDisplayChoice.h"
#include "platform/Handler.h"

#include <QAccessible>
#include <QSignalBlocker>

#include <algorithm>

namespace prismela {

namespace {

const std::array<QChar, 3> kChannelLetters = {QLatin1Char('R'), QLatin1Char('V'), QLatin1Char('B')};

struct BlockLayout {
    std::array<QRect, 3> shapes;
    std::array<QRect, 3> sliders;
    std::array<QRect, 3> labels;
};

BlockLayout layoutOf(bool lowered)
{
    // The paint page moves the block down and shortens the sliders.
    const int shapeDown = lowered ? 86 : 0;
    // The labels move 19 pixels less than the shapes, as the sliders lose 18: the first slider
    // ends at 23 + 139 = 162 above a label at 164, or lowered at 109 + 121 = 230 above one at 231.
    const int labelDown = lowered ? 67 : 0;
    const int sliderHeight = lowered ? 121 : 139;
    return {
        {QRect(24, 9 + shapeDown, 24, 13), QRect(64, 10 + shapeDown, 24, 14), QRect(105, 10 + shapeDown, 24, 14)},
        {QRect(24, 23 + shapeDown, 22, sliderHeight), QRect(66, 25 + shapeDown, 22, sliderHeight),
         QRect(107, 25 + shapeDown, 22, sliderHeight)},
        {QRect(24, 164 + labelDown, 22, 11), QRect(65, 166 + labelDown, 22, 11), QRect(107, 166 + labelDown, 22, 11)},
    };
}

// Every percentage a label can show, from the phosphors' -6% to 100%, built
// once: a label given a shared copy allocates nothing when a slider moves.
constexpr int kLowestPercent = -6;
constexpr int kHighestPercent = 100;

QString percentLabelText(int percent)
{
    // Filled at the first call. The index is the percentage plus 6, so -6 is entry 0 and 100 is
    // entry 106, the last of 107.
    static const auto table = [] {
        std::array<QString, kHighestPercent - kLowestPercent + 1> texts;
        for (int p = kLowestPercent; p <= kHighestPercent; ++p)
            texts[std::size_t(p - kLowestPercent)] = QString::number(p) + QLatin1Char('%');
        return texts;
    }();
    // A percentage outside the table must not index it: its text is built on the spot.
    if (percent < kLowestPercent || percent > kHighestPercent)
        return QString::number(percent) + QLatin1Char('%');
    return table[std::size_t(percent - kLowestPercent)];
}

// Every position a slider can take, in decimal and in hexadecimal, built once
// for the same reason.
QString positionText(ValueDisplay display, int position)
{
    using Texts = std::array<QString, 256>;
    const auto build = [](ValueDisplay shown) {
        Texts texts;
        for (int p = 0; p < 256; ++p)
            texts[std::size_t(p)] = QString::fromStdString(amountText(shown, p));
        return texts;
    };
    // Both tables are filled at the first call, whichever display it asks for, so a later change
    // of display builds nothing.
    static const Texts decimal = build(ValueDisplay::Byte);
    static const Texts hexadecimal = build(ValueDisplay::Hex);
    if (position < 0 || position > 255)
        return QString::number(position);
    return (display == ValueDisplay::Hex ? hexadecimal : decimal)[std::size_t(position)];
}

}  // namespace

QString sliderLabelText(int position, int percent)
{
    // Read at each call: the same arguments give another text once the display has changed, which
    // is why the labels must then be rewritten.
    const ValueDisplay display = shownValues();
    return display == ValueDisplay::Percent ? percentLabelText(percent) : positionText(display, position);
}

const std::array<QString, 3>& lightNames()
{
    // Lives until the program ends, so the returned reference stays valid. The order is that of
    // the channels, as setNames pairs them by index.
    static const std::array<QString, 3> names = {QStringLiteral("Rouge"), QStringLiteral("Vert"),
                                                 QStringLiteral("Bleu")};
    return names;
}

const std::array<QString, 3>& inkNames()
{
    static const std::array<QString, 3> names = {QStringLiteral("Cyan"), QStringLiteral("Magenta"),
                                                 QStringLiteral("Jaune")};
    return names;
}

void SliderBlock::chainTabOrder(QWidget* before, std::initializer_list<QWidget*> after) const
{
    QWidget* previous = before;
    const auto chain = [&previous](QWidget* next) {
        // With no widget before, the first slider is only remembered, and the first link made is
        // from it to the second.
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (QScrollBar* slider : m_sliders)
        chain(slider);
    for (QWidget* next : after)
        chain(next);
}

QLabel* makePercentLabel(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* label = new QLabel(percentLabelText(kHighestPercent), parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A child label paints no background of its own by default: without this the black set below
    // would not show.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    // Whole pixels only: at 9 pixels grey edges blur the figures.
    QFont face = faceOf(QStringLiteral("Small Fonts"), 9);
    face.setStyleStrategy(QFont::NoAntialias);
    label->setFont(face);
    return label;
}

SliderBlock::SliderBlock(QWidget* page, const SliderSet& set)
{
    const BlockLayout layout = layoutOf(set.lowered);
    for (int ch = 0; ch < 3; ++ch) {
        // The letter goes between a prefix and the page's suffix: with "E2", channel 1 gets
        // "SVE2", "SBVE2" and "LblVE2".
        const QString letter = kChannelLetters[std::size_t(ch)];
        auto* shape = new TShape(page);
        shape->setObjectName(QLatin1Char('S') + letter + set.suffix);
        shape->setGeometry(layout.shapes[std::size_t(ch)]);
        shape->SetBrushColor(set.colours[std::size_t(ch)]);
        m_shapes[std::size_t(ch)] = shape;

        auto* slider = new Slider(Qt::Vertical, page);
        slider->setObjectName(QStringLiteral("SB") + letter + set.suffix);
        slider->setGeometry(layout.sliders[std::size_t(ch)]);
        // The range comes before the value, which setValue clamps: under Qt's default maximum of
        // 99, a start of 255 would settle at 99.
        slider->setRange(set.minimum, set.maximum);
        slider->setSingleStep(1);
        slider->setPageStep(1);
        // A tab stop, moved by the arrow keys, like every slider of the program.
        slider->setFocusPolicy(Qt::StrongFocus);
        // Set before the handler is connected, so the starting position does not reach onChange.
        slider->setValue(set.start);
        // onChange is tested at each move, not here, so the page can assign it after the block is
        // built.
        const auto change = [this, slider] {
            if (onChange)
                onChange(slider);
        };
        QObject::connect(slider, &QScrollBar::valueChanged, slider, asHandler(change));
        // Kept as a QScrollBar but always a Slider: showPercent casts it back and relies on that.
        m_sliders[std::size_t(ch)] = slider;

        QLabel* label =
            makePercentLabel(page, QStringLiteral("Lbl") + letter + set.suffix, layout.labels[std::size_t(ch)]);
        // The 100 matches the initial m_percents, so a change of display before the first
        // showPercent repeats the same percentage.
        label->setText(sliderLabelText(set.start, kHighestPercent));
        m_labels[std::size_t(ch)] = label;
        if (set.maximum < 255)
            slider->setAccessibleDescription(QStringLiteral("Positions de %1 à %2").arg(set.minimum).arg(set.maximum));
        // A screen reader speaks the slider as its label shows it.
        slider->valueText = [label] { return label->text(); };
        slider->shownRange = {0, 100};
    }
    setNames(lightNames());
    // The first slider is the connection's context: when the page destroys it the connection ends,
    // and rewriteLabels is no longer called on widgets that are gone.
    m_displayWatch = QObject::connect(&ValueDisplayChoice::instance(), &ValueDisplayChoice::changed, m_sliders[0],
                                      [this] { rewriteLabels(); });
    m_start = set.start;
    if (!set.couplingName.isEmpty()) {
        m_coupling = new QCheckBox(QStringLiteral("Coupler RVB"), page);
        m_coupling->setObjectName(set.couplingName);
        // Wider than 81 pixels where the caption's face needs it, never cut.
        m_coupling->setGeometry(14, 192, std::max(81, m_coupling->sizeHint().width()), 17);
    }
}

SliderBlock::~SliderBlock()
{
    // The page and its labels may outlive the block.
    QObject::disconnect(m_displayWatch);
}

int SliderBlock::channelOf(const QObject* sender) const
{
    // Only addresses are compared, so a null or foreign sender is never read through and gives -1.
    for (int ch = 0; ch < 3; ++ch)
        if (m_sliders[std::size_t(ch)] == sender)
            return ch;
    return -1;
}

int SliderBlock::couple(QScrollBar* sender)
{
    // The nesting ends because setValue raises nothing for a position already held. If the page's
    // handler calls couple, and green moves to 120 while the others are at 200, red is set to 120,
    // its nested call moves blue, and the outer loop then finds nothing left to change.
    if (m_coupling && m_coupling->isChecked()) {
        // Read the sender's position each time: a nested call has settled it.
        for (QScrollBar* slider : m_sliders)
            slider->setValue(sender->value());
    }
    return channelOf(sender);
}

void SliderBlock::writeLabel(const QScrollBar* sender)
{
    const int ch = channelOf(sender);
    // A bar that is not one of the block's three is ignored.
    if (ch >= 0)
        showPercent(ch, percentOf(sender->value()));
}

void SliderBlock::showPercent(int channel, int percent)
{
    // Kept even while the display shows positions, so that a later return to percentages has its
    // figure. The channel is not checked: it must be 0, 1 or 2.
    m_percents[std::size_t(channel)] = percent;
    // The text goes in before the notice at the end, since whoever reads the slider on that notice
    // gets the label's text.
    m_labels[std::size_t(channel)]->setText(sliderLabelText(position(channel), percent));
    // A percentage is spoken on the scale 0-100; a position, 0-255 or in
    // hexadecimal, as the slider's own value.
    static_cast<Slider*>(m_sliders[std::size_t(channel)])->shownRange =
        shownValues() == ValueDisplay::Percent ? Slider::ShownRange{0, 100} : Slider::ShownRange{};
    // The slider's description is its label's text, read afresh.
    tellDescriptionChanged(m_sliders[std::size_t(channel)]);
}

void SliderBlock::rewriteLabels()
{
    for (int ch = 0; ch < 3; ++ch) {
        // The remembered percentage is used, not percentOf again, because a page may have given
        // showPercent a figure of its own.
        showPercent(ch, m_percents[std::size_t(ch)]);
        // A screen reader reads the slider again, in the new display.
        if (QAccessible::isActive()) {
            QAccessibleValueChangeEvent changed(slider(ch), position(ch));
            QAccessible::updateAccessibility(&changed);
        }
    }
}

void SliderBlock::startAgain()
{
    if (m_coupling)
        m_coupling->setChecked(false);
    // The sliders return to m_start without calling onChange, so whatever else depends on the
    // positions is left to the caller.
    setPositions(m_start, m_start, m_start);
}

void SliderBlock::setPositions(int first, int second, int third)
{
    const std::array<int, 3> positions = {first, second, third};
    for (int ch = 0; ch < 3; ++ch) {
        // Were the signals let through to a handler that calls couple, with the box checked, 10,
        // 20, 30 would end as 30, 30, 30. The blocker lasts for one turn of the loop.
        const QSignalBlocker detached(m_sliders[std::size_t(ch)]);
        m_sliders[std::size_t(ch)]->setValue(positions[std::size_t(ch)]);
    }
    // Read back from the sliders because setValue clamps: 300 asked of a range ending at 255 is
    // labelled as 255.
    for (int ch = 0; ch < 3; ++ch)
        showPercent(ch, percentOf(position(ch)));
}

void SliderBlock::setNames(const std::array<QString, 3>& names)
{
    for (int ch = 0; ch < 3; ++ch)
        m_sliders[std::size_t(ch)]->setAccessibleName(names[std::size_t(ch)]);
}

void SliderBlock::setShapeColours(const std::array<TColor, 3>& colours)
{
    for (int ch = 0; ch < 3; ++ch)
        m_shapes[std::size_t(ch)]->SetBrushColor(colours[std::size_t(ch)]);
}

}  // namespace prismela
