/*
 * Fits a photo once for each distinct pane size, then paints each pane from the copy of its size.
 */
#include "screens/BeachPhoto.h"

#include <algorithm>

namespace prismela {

BeachPhoto::BeachPhoto(Picture photo, const PhotoPanes& panes) : m_panes(panes)
{
    // The additive beach needs two fits, 236 x 180 and 236 x 178; the subtractive one needs one.
    for (const PhotoPane& pane : panes.panes)
        if (std::none_of(m_fitted.begin(), m_fitted.end(), [&](const auto& f) { return f.first == pane.box.size(); }))
            m_fitted.emplace_back(pane.box.size(),
                                  fitPhoto(photo, pane.box.width(), pane.box.height(), panes.paper));
}

const Picture& BeachPhoto::fittedTo(QSize size) const
{
    // The constructor fitted every size that drawOn asks for.
    return std::find_if(m_fitted.begin(), m_fitted.end(), [&](const auto& f) { return f.first == size; })->second;
}

void BeachPhoto::drawOn(Canvas& canvas, const std::array<int, 3>& positions) const
{
    for (const PhotoPane& pane : m_panes.panes)
        drawPhotoLayer(canvas.surface(), pane.box.left(), pane.box.top(), fittedTo(pane.box.size()), pane.layer,
                       positions);
}

}  // namespace prismela
