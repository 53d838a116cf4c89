#include "TImage.h"

#include <algorithm>
#include <utility>

namespace prismela {

TImage::TImage(QWidget* parent) : SurfaceWidget(parent) {}

Picture& TImage::picture()
{
    if (surfacePicture().isEmpty())
        makePicture(std::max(width(), 1), std::max(height(), 1), clWhite);
    // Taken out first: a held drawing that reads the picture finds none left.
    if (!m_heldDrawings.empty())
        for (const auto& drawing : std::exchange(m_heldDrawings, {}))
            drawing(surfaceCanvas());
    return surfacePicture();
}

Canvas& TImage::canvas()
{
    picture();
    return surfaceCanvas();
}

void TImage::drawWhenNeeded(std::function<void(Canvas&)> drawing)
{
    m_heldDrawings.push_back(std::move(drawing));
    update();
}

void TImage::beforePaint()
{
    if (!m_heldDrawings.empty())
        picture();
}

}  // namespace prismela
