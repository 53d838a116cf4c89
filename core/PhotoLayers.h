#pragma once
// The pupil's own photo in place of the beach: fitted into each pane of the
// picture screens, then split into the layers that the beach shows, its
// light components and their sum, or its inks and their overprint, each
// dosed by its slider as the beach's areas are.
#include "core/Picture.h"

#include <array>

namespace prismela {

// The photo scaled to fit a width x height box with its proportions kept,
// centred, `background` around it. Enlarged, each of its pixels becomes a
// sharp block; reduced, each new pixel is the mean of those it covers.
Picture fitPhoto(const Picture& photo, int width, int height, TColor background);

enum class PhotoLayer {
    Red, Green, Blue, Lights,          // light components alone, and their sum
    Cyan, Magenta, Yellow, Overprint,  // inks alone, and laid over one another
};

// What a pixel of the photo shows in a layer, the three sliders at
// `positions`: a light component is the pixel's channel times position / 255;
// an ink is the amount that leaves the channel (255 less it) dosed the same
// way and taken from white.
TColor layerColour(TColor pixel, PhotoLayer layer, const std::array<int, 3>& positions);

// Writes `fitted` as one layer onto the surface, its top-left pixel at (left, top).
void drawPhotoLayer(const SurfaceView& target, int left, int top, const Picture& fitted, PhotoLayer layer,
                    const std::array<int, 3>& positions);

}  // namespace prismela
