/*
 * Carries out the operations of the colouring page on a picture that the caller lends for each
 * call. An operation that draws first points the one shared canvas at that picture with canvasOn,
 * and ends in changed, which collects the box drawn and decides whether there is something new to
 * save. Loads and fills also go into the history, which takeStep walks in both directions. The
 * current pot is 1 after restart or load, and pot edits go to its seed point.
 */
#include "core/Colouring.h"

#include <array>
#include <utility>

namespace prismela {

namespace {

// These are raw TColor values with red in the low byte: 0x0080FF is red 255, green 128, an orange.
constexpr std::array<TColor, Colouring::kPots> kDefaultPaints = {
    clRed, clLime, clBlue, clWhite, clYellow, clAqua, clFuchsia, 0x0080FF, clOlive, 0xFF8000, 0x00FFA0, 0xA0FFA0,
};

}  // namespace

TColor Colouring::defaultPaint(int pot)
{
    // Pots count from 1 and the array from 0; `pot` must lie in 1 to kPots.
    return kDefaultPaints[std::size_t(pot - 1)];
}

std::optional<int> Colouring::potUnder(int x)
{
    // Both bounds are excluded: pot 1 takes columns 31 to 59 and pot 2 columns 66 to 94, so 60 to
    // 65 belong to neither.
    for (int pot = 1; pot <= kPots; ++pot)
        if (35 * pot - 5 < x && x < 35 * pot + 25)
            return pot;
    return std::nullopt;
}

Colouring::Layer Colouring::layerOf(Picture picture)
{
    // The closure owns the picture, so the layer can be run after the caller's own copy is gone.
    return [picture = std::move(picture)](Canvas& canvas, int x, int y) { canvas.Draw(x, y, picture); };
}

void Colouring::drawPage(Canvas& canvas, const Page& page)
{
    page.drawing(canvas, 2, 2);
    page.pots(canvas, 2, kPaintingBottom + 1);
    canvas.pen.color = clBlack;
    canvas.MoveTo(2, 2);
    canvas.LineTo(478, 2);
    canvas.LineTo(478, 287);
    canvas.LineTo(2, 287);
    canvas.LineTo(2, 2);
    canvas.brush.setColor(clSilver);
    // The frame has to be drawn by now: the silver spreads from the corner until it meets black,
    // and without the frame it would run into the drawing.
    canvas.FloodFill(1, 1, clBlack, FillStyle::Border);
    // Column 45 is pot 1's seed column, 35 x 1 + 10, matching the pot that restart makes current.
    page.finger(canvas, 45, kFingerTop);
    for (int pot = 1; pot <= kPots; ++pot) {
        const Point seed = potSeed(pot);
        canvas.brush.setColor(defaultPaint(pot));
        canvas.FloodFill(seed.x, seed.y, clBlack, FillStyle::Border);
    }
}

void Colouring::restart(std::string drawingName)
{
    takeState({std::move(drawingName), 1});
    m_modified = false;
}

RecordedChange Colouring::load(Picture& picture, const Page& page, std::string drawingName)
{
    // The picture and the state are copied before drawPage and restart overwrite them; taken any
    // later, undo would bring back the new page.
    const Picture before = picture;
    const State stateBefore{m_name, m_pot};
    drawPage(canvasOn(picture), page);
    restart(std::move(drawingName));
    m_history.recordLoad(before, picture, stateBefore, {m_name, m_pot});
    // False keeps the flag that restart has just cleared, yet the call still empties the canvas's
    // box, so the next operation doesn't report the page again.
    return {changed(false)};
}

RecordedChange Colouring::fill(Picture& picture, Point at, TColor mix)
{
    if (at.y < 2 || at.y > kPaintingBottom || at.x < 2 || at.x > 477)
        return {};
    Canvas& canvas = canvasOn(picture);
    const TColor before = canvas.Pixel(at.x, at.y);
    // Black is every outline: the drawing's lines, the frame, the pots' walls
    // and the strip's lines, all joined. A mix is never black (no slider goes
    // below 1), so as long as no click paints black, no fill, import or pot
    // edit can ever recolour an outline or cross one.
    if (before == clBlack)
        return {};
    m_filled.clear();
    canvas.brush.setColor(mix);
    canvas.FloodFill(at.x, at.y, before, m_filled);
    // A fill covers a region of a single colour, so the runs with one old and one new colour are
    // enough to go either way.
    m_history.recordFill(PixelDelta::ofFill(m_filled, before, mix));
    return {changed(true)};
}

std::optional<Colouring::PotPick> Colouring::pickPot(Picture& picture, Point at, const Picture& finger)
{
    const std::optional<int> pot = potUnder(at.x);
    if (!pot)
        return std::nullopt;
    m_pot = *pot;
    Canvas& canvas = canvasOn(picture);
    // The band cleared, which erases the finger where it was.
    canvas.brush.setColor(clWhite);
    canvas.pen.color = clBlack;
    canvas.Rectangle(2, 338, 479, 365);
    // The finger goes to the clicked column, not to the pot's centre, and starts one row below the
    // band's top line at 338.
    canvas.Draw(at.x, kFingerTop, finger);
    return PotPick{{changed(false)}, canvas.Pixel(at.x, kSeedRow)};
}

UnrecordedChange Colouring::editPot(Picture& picture, TColor mix)
{
    Canvas& canvas = canvasOn(picture);
    const Point seed = potSeed(m_pot);
    canvas.brush.setColor(mix);
    // Surface spreads over the one colour found at the seed, whereas importIntoPot uses Border and
    // covers whatever colours lie within the black walls.
    canvas.FloodFill(seed.x, seed.y, canvas.Pixel(seed.x, seed.y), FillStyle::Surface);
    return {changed(true)};
}

UnrecordedChange Colouring::importIntoPot(Picture& picture, TColor colour)
{
    Canvas& canvas = canvasOn(picture);
    const Point seed = potSeed(m_pot);
    canvas.brush.setColor(colour);
    canvas.FloodFill(seed.x, seed.y, clBlack, FillStyle::Border);
    return {changed(true)};
}

TColor Colouring::potPaint(const Picture& picture) const
{
    const Point seed = potSeed(m_pot);
    return picture.pixel(seed.x, seed.y);
}

std::optional<RecordedChange> Colouring::undo(Picture& picture)
{
    return takeStep(picture, false);
}

std::optional<RecordedChange> Colouring::redo(Picture& picture)
{
    return takeStep(picture, true);
}

std::optional<RecordedChange> Colouring::takeStep(Picture& picture, bool forward)
{
    // The history hands back the state on the other side of a load, and
    // leaves it as it is for a fill.
    State state{std::move(m_name), m_pot};
    Canvas& canvas = canvasOn(picture);
    const bool taken = forward ? m_history.redo(canvas, state) : m_history.undo(canvas, state);
    // Runs even when no step was taken, because the name was moved out into `state` and would
    // otherwise be lost.
    takeState(std::move(state));
    if (!taken)
        return std::nullopt;
    // An undo or redo that changes pixels counts as unsaved work, even if it leads back to the
    // picture last saved.
    return RecordedChange{changed(true)};
}

Canvas& Colouring::canvasOn(Picture& picture)
{
    // The surface is set again on each call, since the next picture may be another one. The canvas
    // returned serves one picture at a time.
    m_canvas.setSurface(picture.view());
    return m_canvas;
}

PixelBox Colouring::changed(bool worthSaving)
{
    // The box is taken whether or not it is worth saving, so that it never carries over into the
    // next operation's result.
    const PixelBox box = m_canvas.takeDrawnBox();
    if (worthSaving && !box.isEmpty())
        m_modified = true;
    return box;
}

void Colouring::takeState(State state)
{
    m_name = std::move(state.name);
    m_pot = state.pot;
}

}  // namespace prismela
