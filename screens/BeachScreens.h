#pragma once
#include "Canvas.h"
#include "ColourRules.h"
#include "SliderBlock.h"

#include <span>

namespace prismela {

// What the two beach screens share. The recolouring: the picture's areas fall
// into groups, each following some of the page's three sliders, and a group
// is refilled from its seeds with a black border.
enum FollowedSliders : unsigned {
    kFollowsRed = 1,
    kFollowsGreen = 2,
    kFollowsBlue = 4,
    kFollowsAll = kFollowsRed | kFollowsGreen | kFollowsBlue,
};

struct FillGroup {
    unsigned sliders;              // FollowedSliders
    TColor base;                   // what the followed amounts are added to or taken from
    std::span<const Point> seeds;  // in the picture's coordinates, drawn at (0, 0)
};

// The sliders that a trigger stands for: the hidden marker for all three.
inline unsigned slidersOf(const TSliderBlock& sliders, const QScrollBar* trigger, const QScrollBar* marker)
{
    if (trigger == marker)
        return kFollowsAll;
    const int channel = sliders.channelOf(trigger);
    return channel < 0 ? 0u : 1u << channel;
}

// The followed positions, each in its own channel: r + g x 256 + b x 65536.
inline TColor amountsOf(const TSliderBlock& sliders, unsigned followed)
{
    TColor amounts = 0;
    for (int channel = 0; channel < 3; ++channel)
        if (followed & (1u << channel))
            amounts += inChannel(channel, sliders.position(channel));
    return amounts;
}

// Refills, in table order, every group that follows one of `triggered`.
template <typename ColourOf>
void refillGroups(Canvas& canvas, std::span<const FillGroup> groups, unsigned triggered, ColourOf colourOf)
{
    for (const FillGroup& group : groups) {
        if (!(group.sliders & triggered))
            continue;
        canvas.brush.setColor(colourOf(group));
        for (const Point seed : group.seeds)
            canvas.FloodFill(seed.x, seed.y, clBlack, FillStyle::Border);
    }
}

}  // namespace prismela
