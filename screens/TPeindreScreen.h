#pragma once
#include "Accessible.h"
#include "Colouring.h"
#include "Screen.h"
#include "SliderBlock.h"
#include "TImage.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <optional>

namespace prismela {

class BitmapFile;
class PictureFile;
class TMemo;

// Screen 6: mixing paint in twelve pots and flooding the regions of a line
// drawing. The colouring (its rules, the current pot, the history) is a model
// of its own; the screen reads the files, keeps the widgets, the keys and the
// sliders in step, and shows the box each of the model's operations changed.
// A pot's colour is read back from the picture's pixels.
class TPeindreScreen final : public Screen {
public:
    TPeindreScreen(QWidget* drawingPage, QWidget* sidePage, ScreenContext context);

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
    void ImageAPeindreMouseDown(const TMouse& m);
    void ImageAPeindreMouseMove(const TMouse& m);
    void SBRE6Change(QScrollBar* sender);
    void RGSystemeClick();
    void BtnImporterClick();
    void BtnChargerClick();
    // The drawing of `chemin` as one chosen in the dialog, with the same checks;
    // a refused one leaves the drawing as it was.
    void loadPicture(const QString& chemin);
    // "Chager une image", for whoever switches opening off.
    QPushButton* boutonCharger() const { return BtnCharger; }
    // Ctrl+Z, and Ctrl+Y or Ctrl+Shift+Z: the last fill or loaded picture
    // taken back, taken again; the sliders then show the current pot.
    void Annuler();
    void Refaire();
    std::size_t EtapesAnnulables() const { return m_colouring.undoable(); }
    std::size_t EtapesRefaisables() const { return m_colouring.redoable(); }
    std::size_t MemoireHistorique() const { return m_colouring.historyBytes(); }
    // Whether the colouring changed since it was last loaded or saved; once
    // it is written, markSaved() says so.
    bool hasUnsavedChanges() const { return m_colouring.isModified(); }
    void markSaved() { m_colouring.markSaved(); }

    // Ctrl+S on the screen: whoever writes the picture.
    std::function<void()> OnEnregistrer;

    // The system chosen in RGSysteme: 0 "Additif", 1 "Soustractif".
    int SystemeIndex() const;
    void SetSystemeIndex(int index);
    // Where pot i's paint is read and filled from.
    static Point GraineDuPot(int pot) { return Colouring::potSeed(pot); }

    TImage* image() const { return ImageAPeindre; }
    const TSliderBlock& sliders() const { return Sliders; }
    const QString& fichierImage() const { return FichierImage; }
    int potCourant() const { return m_colouring.currentPot(); }  // PotCourant

private:
    TImage* ImageAPeindre;
    TMemo* Memo2 = nullptr;
    TSliderBlock Sliders;  // SBRE6, SBVE6, SBBE6 ...; no coupling
    QGroupBox* RGSysteme = nullptr;
    QPushButton* BtnCharger = nullptr;
    QPushButton* BtnImporter = nullptr;
    QString FichierImage;

    void construitImage(const BitmapFile& dessin);
    // Puts the drawing that `read` gives in place of the current one, as a
    // step that can be taken back.
    void chargeDessin(const QString& chemin, const std::function<BitmapFile()>& read);
    void chargePng(const PictureFile& fichier);
    void ajouteRaccourcis(QWidget* page);
    // After an undo or a redo: the path and the sliders of the side it brought.
    void showStep(const std::optional<RecordedChange>& step);
    TColor melangeCourant() const;
    // The twelve pots as a screen reader names them, by their paint's colour.
    std::vector<AccessiblePart> potsNommes();

    QButtonGroup* m_systeme = nullptr;
    ScreenContext m_context;
    Colouring m_colouring;  // PotCourant, the pots' paint and the history
};

}  // namespace prismela
