#include "output/ImprimeBitmap.h"

namespace prismela {

// Screens with a colour palette are gone: every surface reaches the printer
// as 24-bit pixels.
void ImprimeBitmap(QPainter& target, int x, int y, int width, int height, const QImage& bitmap)
{
    target.save();
    // A lossy (JPEG) picture would blur the flat colours the pupil compares.
    target.setRenderHint(QPainter::LosslessImageRendering, true);
    // Enlarged pixels stay sharp squares instead of being smoothed together.
    target.setRenderHint(QPainter::SmoothPixmapTransform, false);
    target.drawImage(QRect(x, y, width, height), bitmap.convertToFormat(QImage::Format_RGB888));
    target.restore();
}

}  // namespace prismela
