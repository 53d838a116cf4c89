#pragma once
#include "core/Canvas.h"
#include "core/PaintHistory.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace prismela {

// A change to the picture that undo can take back: the history keeps it. The
// box is around the pixels written, what must be shown again.
struct RecordedChange {
    PixelBox box;
};
// A change that the history does not keep: a pot's paint, the finger.
struct UnrecordedChange {
    PixelBox box;
};

// The pupil's colouring on the paint screen's 480 x 385 picture: a line
// drawing in a black frame, below it a strip of twelve paint pots and a band
// where a finger shows the pot in hand. The picture belongs to whoever shows
// it and is handed to each operation; the colouring keeps the rules, the
// current pot and the history. Each operation gives back the box it changed.
class Colouring {
public:
    static constexpr int kPots = 12;

    // Pot `pot`'s paint when the page is built (pots 1 to 12).
    static TColor defaultPaint(int pot);
    // Where pot `pot`'s paint is read and filled from.
    static Point potSeed(int pot) { return {35 * pot + 10, kSeedRow}; }
    // The pot whose pick range holds the column; the gaps and the ends of the
    // strip belong to no pot.
    static std::optional<int> potUnder(int x);
    // Below the frame's inside: a click there picks a pot, not paints.
    static bool onPotStrip(Point at) { return at.y > kPaintingBottom; }
    // The pot a click at `at` picks: on the strip, within a pot's range.
    static std::optional<int> potAt(Point at) { return onPotStrip(at) ? potUnder(at.x) : std::nullopt; }

    // Lays a picture on a canvas with its top-left corner at (x, y): a
    // decoded one, or a bitmap file decoded straight onto the canvas.
    using Layer = std::function<void(Canvas& canvas, int x, int y)>;
    static Layer layerOf(Picture picture);
    // What a build lays down: the drawing at (2, 2) over what was there (a
    // smaller one leaves the rest), the strip of pots at (2, 287) and the
    // finger under pot 1. The frame, the silver margin and the pots' first
    // paint are drawn around them.
    struct Page {
        Layer drawing;
        Layer pots;
        Layer finger;
    };
    static void drawPage(Canvas& canvas, const Page& page);

    // A build of the page whose pixels drawPage lays down, now or when the
    // picture is first shown: pot 1 is current and nothing is left to save.
    // `drawingName` names the drawing for the history.
    void restart(std::string drawingName);
    // A build that the history keeps: taken back, it gives the picture, the
    // current pot and the name of before.
    RecordedChange load(Picture& picture, const Page& page, std::string drawingName);

    // A paint click in the frame: the region of the clicked pixel's colour
    // takes the mix. Nothing outside the frame's inside, nor on black.
    RecordedChange fill(Picture& picture, Point at, TColor mix);
    struct PotPick {
        UnrecordedChange change;  // the finger moved under the click
        TColor underTheClick;     // the click's own column on the seed row: a gap or a wall reads as such
    };
    // A click on the strip: the pot whose range holds it becomes current;
    // nothing in a gap between ranges.
    std::optional<PotPick> pickPot(Picture& picture, Point at, const Picture& finger);
    // The current pot's paint, all of it, takes the mix (a slider moved).
    UnrecordedChange editPot(Picture& picture, TColor mix);
    // The current pot is filled with `colour` up to its black walls.
    UnrecordedChange importIntoPot(Picture& picture, TColor colour);
    TColor potPaint(const Picture& picture) const;

    // The last step taken back, or taken again; nothing when there is none.
    // A load's step brings back the current pot and the name on its side.
    std::optional<RecordedChange> undo(Picture& picture);
    std::optional<RecordedChange> redo(Picture& picture);
    std::size_t undoable() const { return m_history.undoable(); }
    std::size_t redoable() const { return m_history.redoable(); }
    std::size_t historyBytes() const { return m_history.bytes(); }

    int currentPot() const { return m_pot; }
    const std::string& drawingName() const { return m_name; }

    // Whether the colouring changed since it was last built, loaded or
    // marked saved: a fill, a pot's paint, an undo or a redo. Picking a pot
    // changes nothing worth saving.
    bool isModified() const { return m_modified; }
    void markSaved() { m_modified = false; }

private:
    static constexpr int kPaintingBottom = 286;
    static constexpr int kSeedRow = 325;
    static constexpr int kFingerTop = 339;

    // What a history step keeps besides the pixels.
    struct State {
        std::string name;
        int pot = 0;
        bool operator==(const State&) const = default;
        // A short name lives inside the string, on no heap.
        std::size_t bytes() const { return name.capacity() > std::string().capacity() ? name.capacity() + 1 : 0; }
    };

    Canvas& canvasOn(Picture& picture);
    std::optional<RecordedChange> takeStep(Picture& picture, bool forward);
    // The box drawn since the last call, noted as a change when not empty.
    PixelBox changed(bool worthSaving);
    void takeState(State state);

    Canvas m_canvas;
    std::vector<FilledRun> m_filled;
    PaintHistory<State> m_history;
    std::string m_name;
    int m_pot = 0;
    bool m_modified = false;
};

}  // namespace prismela
