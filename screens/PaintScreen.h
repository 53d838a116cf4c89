#pragma once
#include "components/Accessible.h"
#include "components/ImageControl.h"
#include "components/SliderBlock.h"
#include "core/Colouring.h"
#include "screens/Screen.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <optional>

namespace prismela {

class BitmapFile;
class PictureFile;
class Memo;

// Screen 6: mixing paint in twelve pots and flooding the regions of a line
// drawing. The colouring (its rules, the current pot, the history) is a model
// of its own; the screen reads the files, keeps the widgets, the keys and the
// sliders in step, and shows the box each of the model's operations changed.
// A pot's colour is read back from the picture's pixels.
class PaintScreen final : public Screen {
public:
    PaintScreen(QWidget* drawingPage, QWidget* sidePage, ScreenContext context);

    static constexpr ScreenPages kPages{u"Ecran6", u"Ecran6"};
    void enter() override { SBPeindreClick(); }
    // The current picture loaded again with the default pots, one step to
    // undo; the sliders then show the first pot.
    void reset() override
    {
        loadPicture(FichierImage);
        RGSystemeClick();
    }
    // Printing leaves out the silver band below the pots, its 20 rows; the
    // clipboard takes the whole picture.
    Capture capture() override;

    // The drawing of `file` afresh, the default drawing for an empty path.
    void startFrom(const QString& file);
    void InitImageAPeindre();
    void MiseAJourCurseursImageAPeindre(TColor colour);
    // What entering the screen does once the pages are shown.
    void SBPeindreClick();
    void ImageAPeindreMouseDown(const MouseEvent& m);
    void ImageAPeindreMouseMove(const MouseEvent& m);
    void SBRE6Change(QScrollBar* sender);
    void RGSystemeClick();
    void BtnImporterClick();
    void BtnChargerClick();
    // The drawing of `chemin` as one chosen in the dialog, with the same checks;
    // a refused one leaves the drawing as it was.
    void loadPicture(const QString& path);
    // "Chager une image", for whoever switches opening off.
    QPushButton* loadButton() const { return BtnCharger; }
    // Ctrl+Z, and Ctrl+Y or Ctrl+Shift+Z: the last fill or loaded picture
    // taken back, taken again; the sliders then show the current pot.
    void undo();
    void redo();
    std::size_t undoableSteps() const { return m_colouring.undoable(); }
    std::size_t redoableSteps() const { return m_colouring.redoable(); }
    std::size_t historyBytes() const { return m_colouring.historyBytes(); }
    // Whether the colouring changed since it was last loaded or saved; once
    // it is written, markSaved() says so.
    bool hasUnsavedChanges() const { return m_colouring.isModified(); }
    void markSaved() { m_colouring.markSaved(); }

    // Ctrl+S on the screen: whoever writes the picture.
    std::function<void()> onSave;

    // The system chosen in RGSysteme: 0 "Additif", 1 "Soustractif".
    int systemIndex() const;
    void setSystemIndex(int index);
    // Where pot i's paint is read and filled from.
    static Point potSeed(int pot) { return Colouring::potSeed(pot); }

    ImageControl* image() const { return ImageAPeindre; }
    const SliderBlock& sliders() const { return Sliders; }
    const QString& pictureFile() const { return FichierImage; }
    int currentPot() const { return m_colouring.currentPot(); }  // PotCourant

private:
    ImageControl* ImageAPeindre;
    Memo* Memo2 = nullptr;
    SliderBlock Sliders;  // SBRE6, SBVE6, SBBE6 ...; no coupling
    QGroupBox* RGSysteme = nullptr;
    QPushButton* BtnCharger = nullptr;
    QPushButton* BtnImporter = nullptr;
    QString FichierImage;

    void buildPicture(const BitmapFile& drawing);
    // Puts the drawing that `read` gives in place of the current one, as a
    // step that can be taken back.
    void loadDrawing(const QString& path, const std::function<BitmapFile()>& read);
    void loadPng(const PictureFile& file);
    void addShortcuts(QWidget* page);
    // After an undo or a redo: the path and the sliders of the side it brought.
    void showStep(const std::optional<RecordedChange>& step);
    TColor currentMix() const;
    // The twelve pots as a screen reader names them, by their paint's colour.
    std::vector<AccessiblePart> namedPots();

    QButtonGroup* m_system = nullptr;
    ScreenContext m_context;
    Colouring m_colouring;  // PotCourant, the pots' paint and the history
};

}  // namespace prismela
