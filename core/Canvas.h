#pragma once
#include "core/CanvasTypes.h"
#include "core/Colour.h"
#include "core/Picture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace prismela {

// Where the program's shapes, lines, copies and fills are drawn. A few write
// a surface's words without it: the bitmap decoder straight from a file's
// bytes and the colouring's history putting pixels back, both noting the box
// they wrote (noteDrawn), and a panel's caption, which Qt's text drawing
// writes during the panel's repaint. Shapes take bounding boxes whose right and
// bottom edges are excluded: Ellipse(10, 10, 20, 20) touches columns and rows
// 10 to 19. Outlines are drawn with the pen, interiors with the brush, and the
// two never share a pixel, so in XOR mode a black pen leaves the outline's
// pixels as they were and drawing a shape twice restores the surface. Shape
// outlines are one pixel wide whatever the pen's width; lines use the width.
class Canvas {
public:
    Canvas();
    explicit Canvas(SurfaceView surface);
    explicit Canvas(Picture& picture);
    ~Canvas();

    // A panel that resizes points its canvas at its new pixels.
    void setSurface(SurfaceView surface) { m_surface = surface; }
    const SurfaceView& surface() const { return m_surface; }
    int width() const { return m_surface.width; }
    int height() const { return m_surface.height; }

    Pen pen;
    Brush brush;

    void Ellipse(int left, int top, int right, int bottom);
    void Rectangle(int left, int top, int right, int bottom);
    // The brush alone over the box, no outline: how a panel clears itself.
    void FillRect(int left, int top, int right, int bottom);
    // Interior: the pixels whose corner points (x, y) lie inside (even-odd
    // rule; left and top edges in, right and bottom out), so that the fill
    // meets the outline, the closed path of lines through the corners. Each
    // pixel is written once, the outline's over the interior's. The pen
    // position is kept.
    void Polygon(std::span<const Point> points);
    void MoveTo(int x, int y);
    // Draws from the pen position to (x, y), the end point excluded, so that
    // the joints of a path drawn in XOR are not undone. A wide pen is a square
    // of its width around each pixel of the line.
    void LineTo(int x, int y);
    Point PenPos() const { return m_penPos; }
    // Copies the picture with its top-left corner at (x, y), unscaled, clipped.
    void Draw(int x, int y, const Picture& picture);

    // clInvalid outside the surface.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor c);

    // Four-connected and iterative. Border: every pixel reachable from the seed
    // without crossing `color` takes the brush colour, including pixels that had
    // it already. Surface: the region of pixels of `color` around the seed.
    // Nothing happens for a seed outside the surface, a border fill seeded on
    // the border colour, or a surface fill whose colour is the brush's.
    void FloodFill(int x, int y, TColor color, FillStyle style);
    // A surface fill that also adds each run it paints to `painted`: every
    // pixel of them went from `color` to the brush colour.
    void FloodFill(int x, int y, TColor color, std::vector<FilledRun>& painted);

    // The box around every pixel drawn since the last call, within the
    // surface; empty when nothing was drawn. What shows the surface takes it
    // to repaint that part alone.
    PixelBox takeDrawnBox() { return std::exchange(m_drawn, PixelBox{}); }
    // For code that writes the surface's words itself (the bitmap decoder, the undo history).
    void noteDrawn(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);

private:
    // What the shapes and the fill keep between calls, made at the first
    // that needs it.
    struct Scratch;
    Scratch& scratch();

    // An outlined shape over `box`, its row j given by rowOf(j).
    template <typename RowOf>
    void drawOutlined(const PixelBox& box, RowOf rowOf);
    void surfaceFill(int x, int y, TColor color, std::vector<FilledRun>* painted);

    SurfaceView m_surface;
    Point m_penPos;
    PixelBox m_drawn;
    std::unique_ptr<Scratch> m_scratch;
};

}  // namespace prismela
