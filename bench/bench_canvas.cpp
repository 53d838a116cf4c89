// The drawing core alone, without the screens: the disc drag step, the
// phosphor screen, the fills, and the fills against OpenCV's on the same
// pictures and seeds.
#include "bench/BenchSupport.h"
#include "core/Bmp.h"
#include "core/Canvas.h"

#include <fstream>
#include <iterator>
#include <vector>

#ifdef PRISMELA_WITH_OPENCV
#include <opencv2/imgproc.hpp>
#endif

using namespace prismela;

namespace {

constexpr int kW = bench::kPanelWidth;
constexpr int kH = bench::kPanelHeight;

// One step of a drag: the disc erased at its old place, drawn at the new one.
void BM_XorDiscDragStep(benchmark::State& state)
{
    Picture p(kW, kH, clBlack);
    Canvas c(p);
    c.pen.mode = PenMode::Xor;
    c.brush.setColor(clRed);
    int dx = 0;
    for (auto _ : state) {
        const int cx = 110 + dx;
        dx = (dx + 1) % 200;
        c.Ellipse(cx - 105, 5, cx + 105, 215);
        c.Ellipse(cx - 104, 5, cx + 106, 215);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_XorDiscDragStep);

// The phosphor screen: r = 3, rows 4 apart, the band, the slots 5 x 8.
constexpr int kDotRadius = 3;
constexpr int kRowPitch = 4;
const TColor kPrimaries[] = {clRed, clLime, clBlue};

int drawDots(Canvas& c)
{
    int drawn = 0;
    int y = 0;
    while (y < kH / 3 - 3 * kDotRadius) {
        for (const int kind : {0, 1}) {
            y += kRowPitch;
            int x = kind * kDotRadius;
            int colour = kind == 0 ? 0 : 2;
            while (x < kW)
                for (int k = 0; k < 3; ++k, colour = (colour + 1) % 3) {
                    x += 2 * kDotRadius;
                    if (x < kW - kDotRadius) {
                        c.brush.setColor(kPrimaries[colour]);
                        c.Ellipse(x - kDotRadius, y - kDotRadius, x + kDotRadius, y + kDotRadius);
                        ++drawn;
                    }
                }
        }
    }
    return drawn;
}

int drawSlots(Canvas& c)
{
    int drawn = 0;
    const int top = (2 * kH + 1) / 3 + 4;
    for (int x = 0; x < kW; x += 30)
        for (int y = top; y < kH; y += 8)
            for (int k = 0; k < 6; ++k) {
                c.brush.setColor(kPrimaries[k % 3]);
                const int shift = k < 3 ? 0 : 4;
                c.Rectangle(x + 5 * k, y + shift, x + 5 * k + 5, y + shift + 8);
                ++drawn;
            }
    return drawn;
}

void BM_PhosphorDots(benchmark::State& state)
{
    Picture p(kW, kH, clBlack);
    Canvas c(p);
    int ellipses = 0;
    for (auto _ : state) {
        ellipses = drawDots(c);
        benchmark::ClobberMemory();
    }
    state.counters["ellipses"] = ellipses;
}
BENCHMARK(BM_PhosphorDots);

void BM_PhosphorSlots(benchmark::State& state)
{
    Picture p(kW, kH, clBlack);
    Canvas c(p);
    int rectangles = 0;
    for (auto _ : state) {
        rectangles = drawSlots(c);
        benchmark::ClobberMemory();
    }
    state.counters["rectangles"] = rectangles;
}
BENCHMARK(BM_PhosphorSlots);

void BM_PhosphorScreen(benchmark::State& state)
{
    Picture p(kW, kH, clBlack);
    Canvas c(p);
    for (auto _ : state) {
        drawDots(c);
        c.brush.setColor(clWhite);
        c.Rectangle(0, 124, kW, 257);
        drawSlots(c);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PhosphorScreen);

// Whole-panel fills, alternating colours so that each one has work to do.
void BM_BorderFillWhole(benchmark::State& state)
{
    Picture p(kW, kH);
    Canvas c(p);
    bool odd = false;
    for (auto _ : state) {
        c.brush.setColor((odd = !odd) ? clAqua : clWhite);
        c.FloodFill(240, 190, clBlack, FillStyle::Border);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BorderFillWhole);

void BM_SurfaceFillWhole(benchmark::State& state)
{
    Picture p(kW, kH);
    Canvas c(p);
    bool odd = false;
    for (auto _ : state) {
        odd = !odd;
        c.brush.setColor(odd ? clAqua : clWhite);
        c.FloodFill(240, 190, odd ? clWhite : clAqua, FillStyle::Surface);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SurfaceFillWhole);

// ---------------------------------------------------------------- fills against OpenCV

struct Seed {
    int x;
    int y;
    TColor colour;
};

struct FillScene {
    Picture picture;
    std::vector<Seed> seeds;
    const char* missing = nullptr;  // why the scene cannot be run
};

// Black outlines on white: a grid of cells, a ring in each, a one-pixel
// staircase across some; a seed in every region that is left.
FillScene syntheticScene()
{
    FillScene scene{Picture(kW, kH), {}, nullptr};
    Canvas c(scene.picture);
    c.brush.setStyle(BrushStyle::Clear);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            const int l = col * 120, t = row * 128;
            c.Rectangle(l, t, l + 120, t + 129);
            c.Ellipse(l + 15, t + 15, l + 105, t + 114);
            if ((row + col) % 2 == 0) {
                c.MoveTo(l + 1, t + 127);
                c.LineTo(l + 119, t + 1);
            }
        }
    Picture labelled = scene.picture;
    Canvas labeller(labelled);
    labeller.brush.setColor(clYellow);
    const TColor colours[] = {clRed, clLime, clBlue, clAqua, clFuchsia};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (labelled.pixel(x, y) == clWhite) {
                labeller.FloodFill(x, y, clBlack, FillStyle::Border);
                scene.seeds.push_back({x, y, colours[scene.seeds.size() % 5]});
            }
    return scene;
}

// The additive beach picture as the build draws it, with the seeds and the
// colours of its seven groups at full intensity, in the order the screen fills.
FillScene beachScene()
{
    FillScene scene;
    std::ifstream file(PRISMELA_PICTURES_DIR "/PLAGEADD.bmp", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    const DecodedBmp decoded = decodeBmp(bytes);
    bool drawn = false;
    for (int y = 0; y < decoded.picture.height() && !drawn; ++y)
        for (int x = 0; x < decoded.picture.width() && !drawn; ++x)
            drawn = decoded.picture.pixel(x, y) != clBlack;
    if (decoded.error != BmpError::None || !drawn) {
        scene.missing = "PLAGEADD.bmp missing or not drawn yet";
        return scene;
    }
    scene.picture = Picture(kW, kH, clSilver);
    Canvas(scene.picture).Draw(0, 0, decoded.picture);
    const TColor r = clRed, g = clLime, b = clBlue;
    scene.seeds = {
        {145, 210, r},     {200, 225, r},     {70, 235, r},      {20, 270, r},  {60, 310, r},
        {175, 300, r},     {180, 343, r},     {260, 270, r},     {415, 300, r}, {440, 225, g | r},
        {300, 310, g | r}, {310, 235, r | b}, {420, 343, r | b}, {385, 210, g | r | b},
        {290, 290, g | b}, {260, 200, g | b}, {45, 70, g},       {175, 135, g}, {50, 105, g},
        {280, 250, g},     {412, 316, g},     {260, 30, b},      {315, 350, b},
    };
    return scene;
}

// Successive rounds alternate between the seeds' colours and their halves,
// so that every round refills every region.
TColor roundColour(const Seed& seed, int round)
{
    return round % 2 ? seed.colour : (seed.colour >> 1) & 0x7F7F7F;
}

void fillRound(Canvas& c, const FillScene& scene, int round)
{
    for (const Seed& seed : scene.seeds) {
        c.brush.setColor(roundColour(seed, round));
        c.FloodFill(seed.x, seed.y, clBlack, FillStyle::Border);
    }
}

void runOurs(benchmark::State& state, FillScene (*makeScene)())
{
    const FillScene scene = makeScene();
    if (scene.missing) {
        state.SkipWithError(scene.missing);
        return;
    }
    Picture p = scene.picture;
    Canvas c(p);
    fillRound(c, scene, 0);  // regions of one colour each, as OpenCV's fill needs
    int round = 1;
    for (auto _ : state) {
        fillRound(c, scene, round++);
        benchmark::ClobberMemory();
    }
    state.counters["seeds"] = double(scene.seeds.size());
}

void BM_BorderFillSynthetic(benchmark::State& state)
{
    runOurs(state, syntheticScene);
}
BENCHMARK(BM_BorderFillSynthetic);

void BM_BorderFillBeach(benchmark::State& state)
{
    runOurs(state, beachScene);
}
BENCHMARK(BM_BorderFillBeach);

#ifdef PRISMELA_WITH_OPENCV
// cv::floodFill on the panel's own words (one 32-bit channel), in place,
// four-connected, over the region of the seed's value: the same pixels as
// our border fill once each region has one colour.
void openCvRound(cv::Mat& image, const FillScene& scene, int round)
{
    for (const Seed& seed : scene.seeds)
        cv::floodFill(image, cv::Point(seed.x, seed.y), cv::Scalar(double(std::int32_t(wordOf(roundColour(seed, round))))),
                      nullptr, cv::Scalar(), cv::Scalar(), 4);
}

void runOpenCv(benchmark::State& state, FillScene (*makeScene)())
{
    const FillScene scene = makeScene();
    if (scene.missing) {
        state.SkipWithError(scene.missing);
        return;
    }
    Picture ours = scene.picture;
    Canvas c(ours);
    fillRound(c, scene, 0);
    Picture p = ours;
    cv::Mat image(kH, kW, CV_32SC1, p.bits());
    // Both fills must leave the same pixels, or the comparison says nothing.
    fillRound(c, scene, 1);
    openCvRound(image, scene, 1);
    if (!(ours == p)) {
        state.SkipWithError("OpenCV's fill and ours differ on this scene");
        return;
    }
    int round = 2;
    for (auto _ : state) {
        openCvRound(image, scene, round++);
        benchmark::ClobberMemory();
    }
    state.counters["seeds"] = double(scene.seeds.size());
}

void BM_OpenCvFloodFillSynthetic(benchmark::State& state)
{
    runOpenCv(state, syntheticScene);
}
BENCHMARK(BM_OpenCvFloodFillSynthetic);

void BM_OpenCvFloodFillBeach(benchmark::State& state)
{
    runOpenCv(state, beachScene);
}
BENCHMARK(BM_OpenCvFloodFillBeach);
#endif

}  // namespace
