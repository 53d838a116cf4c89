#pragma once
#include "components/Memo.h"
#include "components/SliderBlock.h"
#include "components/TMyPanel.h"
#include "core/Canvas.h"
#include "screens/BeachPhoto.h"
#include "screens/Screen.h"

#include <memory>
#include <span>

namespace prismela {

// The beach recolouring: the picture's areas fall into groups, each following
// some of the page's three sliders, and a group is refilled from its seeds
// with a black border. A recolouring is told which sliders moved; the whole
// picture is kFollowsAll.
enum FollowedSliders : unsigned {
    kFollowsRed = 1,
    kFollowsGreen = 2,
    kFollowsBlue = 4,
    kFollowsAll = kFollowsRed | kFollowsGreen | kFollowsBlue,
};

struct FillGroup {
    unsigned sliders;              // FollowedSliders
    TColor base;                   // what the followed amounts are added to or taken from
    std::span<const Point> seeds;  // in the picture's coordinates, drawn at (0, 0)
};

// Lights add their amounts to black; inks take theirs from white.
enum class Mixing { Add, Subtract };

// The drawing page's panel of a beach screen.
struct BeachPanel {
    QString name;
    QRect design;  // where it sits until the main window makes it fill its page
    QString picture;
    QString description;
};

// The side page of a beach screen.
struct BeachSidePage {
    SliderSet sliders;
    const std::array<QString, 3>& sliderNames;
    QString memoName;
    QString markerName;  // the hidden marker last in the tab order, if the page has one
};

// All that tells one beach screen from the other.
struct BeachRecipe {
    ScreenCode code;
    ScreenPages pages;
    Mixing mixing;
    std::span<const FillGroup> groups;
    BeachPanel panel;
    BeachSidePage side;
    PhotoPanes photo;
};

// Screens 2 and 5: the beach picture drawn from its resource and recoloured
// by flood fills from fixed seeds as the sliders move; or, once the pupil
// opens one (Ctrl+O), a photo of theirs split the same way in the same frame.
class BeachScreen : public Screen {
public:
    // `explanation` is read each time the screen is entered.
    BeachScreen(QWidget* drawingPage, QWidget* sidePage, const BeachRecipe& recipe, ScreenContext context,
                const QString& explanation);

    void enter() override;
    // The beach again instead of a photo, the sliders at their start.
    void reset() override;
    // Ctrl+O: asks for a photo and shows it in place of the beach.
    void openPhoto();
    bool showsPhoto() const { return m_photo != nullptr; }
    // Printing leaves out the bottom 17 rows, the clipboard blanks 20.
    Capture capture() override;

    void fillPage();

    TMyPanel* panel() const { return m_panel; }
    const SliderBlock& sliders() const { return m_sliders; }

protected:
    // The handlers under the names that each screen gives them.
    void attachHandlers(TMyPaint paint, std::function<void(QScrollBar*)> sliderChange);

    // Draws the picture and recolours all of it.
    void paint();
    // Refills, in table order, every group that follows one of `followed`.
    void recolour(unsigned followed);
    void sliderMoved(QScrollBar* sender);

private:
    TColor colourOf(const FillGroup& group) const;
    std::array<int, 3> positions() const;

    const BeachRecipe& m_recipe;
    ScreenContext m_context;
    std::unique_ptr<BeachPhoto> m_photo;
    const QString& m_explanation;
    TMyPanel* m_panel;
    SliderBlock m_sliders;
    Memo* m_memo;
};

}  // namespace prismela
