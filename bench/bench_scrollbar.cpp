// One colour slider painted at the run's zoom, its thumb a step further
// each time, by Fusion under the lesson's marks and by the program's style,
// which copies the frame it drew once: what a slider step costs in the
// style's hands, the backing store and the X server left out.
#include "components/Slider.h"
#include "platform/ProgramLook.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>

using namespace prismela;

namespace {

void BM_ScrollBarPaint(benchmark::State& state, bool own)
{
    static const FusionScrollBars fusion;
    static const ProgramStyle program;
    const QStyle& style = own ? static_cast<const QStyle&>(program) : fusion;
    Slider slider(Qt::Vertical);
    slider.setPalette(programPalette());
    slider.resize(22, 139);
    slider.setRange(1, 255);
    QImage device((QSizeF(slider.size()) * qApp->devicePixelRatio()).toSize(), QImage::Format_ARGB32_Premultiplied);
    device.setDevicePixelRatio(qApp->devicePixelRatio());
    int step = 0;
    for (auto _ : state) {
        slider.setValue(1 + step++ % 255);
        const QStyleOptionSlider bar = paintOption(&slider);
        QPainter painter(&device);
        style.drawComplexControl(QStyle::CC_ScrollBar, &bar, &painter, &slider);
        painter.end();
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_ScrollBarPaint, Fusion, false);
BENCHMARK_CAPTURE(BM_ScrollBarPaint, Own, true);

}  // namespace
