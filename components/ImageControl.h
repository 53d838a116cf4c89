#pragma once
#include "components/SurfaceWidget.h"

#include <functional>
#include <vector>

namespace prismela {

// An image control: shows a picture that it owns. The picture is created
// white, at the control's size, the first time it is used, and keeps what is
// drawn on it until it is drawn over again.
class ImageControl : public SurfaceWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);

    Picture& picture();  // created on first use, held-back drawings done
    Canvas& canvas();

    // Holds a drawing back until the picture is first read, drawn on or
    // shown, so that a page the pupil has not opened holds no pixels. Held
    // drawings are done in the order they came, before anything else.
    void drawWhenNeeded(std::function<void(Canvas&)> drawing);
    std::size_t heldDrawings() const { return m_heldDrawings.size(); }

    using SurfaceWidget::SetStretch;
    using SurfaceWidget::Stretch;

protected:
    void beforePaint() override;

private:
    std::vector<std::function<void(Canvas&)>> m_heldDrawings;
};

}  // namespace prismela
