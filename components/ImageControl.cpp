/*
 * Creates the surface picture on demand and replays the held drawings onto it. Both accessors go
 * through picture(), so a caller finds earlier drawings already done.
 */
#include "components/ImageControl.h"

#include <algorithm>
#include <utility>

namespace prismela {

ImageControl::ImageControl(QWidget* parent) : SurfaceWidget(parent) {}

Picture& ImageControl::picture()
{
    // The lower bound of 1 keeps a control without width or height from asking for an empty
    // picture.
    if (surfacePicture().isEmpty())
        makePicture(std::max(width(), 1), std::max(height(), 1), clWhite);
    // Taken out first: a held drawing that reads the picture finds none left.
    if (!m_heldDrawings.empty())
        for (const auto& drawing : std::exchange(m_heldDrawings, {}))
            drawing(surfaceCanvas());
    return surfacePicture();
}

Canvas& ImageControl::canvas()
{
    picture();
    return surfaceCanvas();
}

void ImageControl::drawWhenNeeded(std::function<void(Canvas&)> drawing)
{
    m_heldDrawings.push_back(std::move(drawing));
    update();
}

// With nothing held, painting does not create the picture.
void ImageControl::beforePaint()
{
    if (!m_heldDrawings.empty())
        picture();
}

}  // namespace prismela
