#pragma once
#include "core/Canvas.h"
#include "core/PhotoLayers.h"

#include <QRect>

#include <array>
#include <optional>
#include <vector>

namespace prismela {

// A pane of a beach picture and the layer that a photo shows there.
struct PhotoPane {
    QRect box;  // inside the frame, in the picture's coordinates
    PhotoLayer layer;
};

// What a beach screen shows of the pupil's photo: its four panes, the photo
// centred in each on the screen's paper (black under lights, white under inks).
struct PhotoPanes {
    TColor paper;
    std::array<PhotoPane, 4> panes;
};

// The pupil's photo in place of the beach's areas, fitted once for each
// size of pane and dosed by the sliders at each drawing.
class BeachPhoto {
public:
    BeachPhoto(Picture photo, const PhotoPanes& panes);

    // The four panes over the beach's frame, the sliders at `positions`.
    void drawOn(Canvas& canvas, const std::array<int, 3>& positions) const;

private:
    const Picture& fittedTo(QSize size) const;

    const PhotoPanes& m_panes;
    std::vector<std::pair<QSize, Picture>> m_fitted;
};

}  // namespace prismela
