#pragma once
#include "core/ColourRules.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>

#include <array>
#include <functional>
#include <initializer_list>

namespace prismela {

class TShape;

// What tells one page's block of three sliders from another's.
struct SliderSet {
    QString suffix;  // "" on the disc page, "E2" on page "Ecran2"...
    int minimum = 1;
    int maximum = 255;
    int start = 255;
    std::array<TColor, 3> colours = kLights;
    QString couplingName;  // the "Coupler RVB" box; empty where there is none
    bool lowered = false;  // the paint page puts the block lower and shorter
};

// The three colour shapes, vertical sliders and percentage labels of a side
// page, and its coupling box. The page's change handler serves the three
// sliders and tells them apart by the sender.
class SliderBlock {
public:
    SliderBlock(QWidget* page, const SliderSet& set);
    ~SliderBlock();
    SliderBlock(const SliderBlock&) = delete;
    SliderBlock& operator=(const SliderBlock&) = delete;

    QScrollBar* slider(int channel) const { return m_sliders[std::size_t(channel)]; }
    QLabel* label(int channel) const { return m_labels[std::size_t(channel)]; }
    TShape* shape(int channel) const { return m_shapes[std::size_t(channel)]; }
    QCheckBox* coupling() const { return m_coupling; }
    int channelOf(const QObject* sender) const;  // 0, 1, 2, or -1
    int position(int channel) const { return slider(channel)->value(); }

    // Called with the slider whose position changed, at once and re-entrantly.
    std::function<void(QScrollBar*)> onChange;

    // With the coupling box checked, sets the three sliders to the sender's
    // position, red first. The handler stays attached: every slider that
    // really moves enters it again, nested, before the next one is set.
    // Gives the sender's channel, -1 for a bar of no channel.
    int couple(QScrollBar* sender);
    // The sender's label, by the percentage rule.
    void writeLabel(const QScrollBar* sender);
    // Writes the channel's label in the chosen display: "<percent>%", or the
    // slider's position. Ready-made texts: a slider move allocates nothing,
    // and the label ignores a text it shows already.
    void showPercent(int channel, int percent);
    // The three labels again, as the display has changed.
    void rewriteLabels();
    // Ctrl+R: the three sliders at their start, uncoupled, and their labels.
    void startAgain();
    // Sets the three positions with the handler detached (nothing is raised)
    // and writes the three labels from where the sliders settled.
    void setPositions(int first, int second, int third);
    void setShapeColours(const std::array<TColor, 3>& colours);
    // What an assistive tool calls the three sliders: lights unless told inks.
    void setNames(const std::array<QString, 3>& names);
    // The page's tab order: `before` if there is one, the three sliders,
    // then `after` in its order.
    void chainTabOrder(QWidget* before, std::initializer_list<QWidget*> after) const;

private:
    std::array<TShape*, 3> m_shapes{};
    std::array<QScrollBar*, 3> m_sliders{};
    std::array<QLabel*, 3> m_labels{};
    QCheckBox* m_coupling = nullptr;
    // The percentage each label was last given, for a change of display.
    std::array<int, 3> m_percents = {100, 100, 100};
    int m_start = 255;
    QMetaObject::Connection m_displayWatch;
};

// The sliders' names for amounts of light and for amounts of ink.
const std::array<QString, 3>& lightNames();
const std::array<QString, 3>& inkNames();

// The text of a slider's label, in the display chosen now: the percentage
// that the page's rule gives, or the slider's position in decimal or in
// hexadecimal (the channel on the light pages, the ink on the ink pages).
QString sliderLabelText(int position, int percent);

// A label showing a percentage: white on black, right-aligned, fixed size.
QLabel* makePercentLabel(QWidget* parent, const QString& name, const QRect& geometry);

}  // namespace prismela
