#pragma once
#include "Accessible.h"
#include "PaintHistory.h"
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
class TMemo;

// Screen 6: mixing paint in twelve pots and flooding the regions of a line drawing.
// Apart from the picture's path and the current pot, every state of the
// screen is in the picture's pixels: a pot's colour is read back from them.
class TPeindreScreen final : public Screen {
public:
    TPeindreScreen(QWidget* drawingPage, QWidget* sidePage, ScreenContext context);

    static constexpr ScreenPages kPages{u"Ecran6", u"Ecran6"};
    void enter() override { SBPeindreClick(); }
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
    // Ctrl+Z, and Ctrl+Y or Ctrl+Shift+Z: the last fill or loaded picture
    // taken back, taken again; the sliders then show the current pot.
    void Annuler();
    void Refaire();
    std::size_t EtapesAnnulables() const { return m_historique.undoable(); }
    std::size_t EtapesRefaisables() const { return m_historique.redoable(); }
    std::size_t MemoireHistorique() const { return m_historique.bytes(); }

    // Ctrl+S on the screen: whoever writes the picture.
    std::function<void()> OnEnregistrer;

    // The system chosen in RGSysteme: 0 "Additif", 1 "Soustractif".
    int SystemeIndex() const;
    void SetSystemeIndex(int index);
    // Where pot i's paint is read and filled from.
    static Point GraineDuPot(int pot) { return {35 * pot + 10, 325}; }
    // The first pot whose pick range holds the column; the gaps and the
    // ends of the strip belong to no pot.
    static std::optional<int> potSous(int x);
    // The pot that a click at `p` picks, if any.
    static std::optional<int> potAuPoint(Point p);

    TImage* image() const { return ImageAPeindre; }
    const TSliderBlock& sliders() const { return Sliders; }
    const QString& fichierImage() const { return FichierImage; }
    int potCourant() const { return PotCourant; }

private:
    TImage* ImageAPeindre;
    TMemo* Memo2 = nullptr;
    TSliderBlock Sliders;  // SBRE6, SBVE6, SBBE6 ...; no coupling
    QGroupBox* RGSysteme = nullptr;
    QPushButton* BtnCharger = nullptr;
    QPushButton* BtnImporter = nullptr;
    QString FichierImage;
    int PotCourant = 0;

    // What a step keeps besides the pixels.
    struct EtatDuDessin {
        QString fichier;
        int pot = 0;
        bool operator==(const EtatDuDessin&) const = default;
    };
    using Historique = PaintHistory<EtatDuDessin>;

    void construitImage(const BitmapFile& dessin);
    // Puts a drawing in place of the current one as a step that can be taken back.
    void chargeDessin(const QString& chemin, const std::function<void()>& construction);
    void chargePng(const QString& chemin);
    void ajouteRaccourcis(QWidget* page);
    EtatDuDessin etat() const { return {FichierImage, PotCourant}; }
    void retrouve(const EtatDuDessin& e);
    TColor melangeCourant() const;
    TColor couleurDuPotCourant();
    // The twelve pots as a screen reader names them, by their paint's colour.
    std::vector<AccessiblePart> potsNommes();
    void remplitPotCourant(TColor couleur, FillStyle style);

    QButtonGroup* m_systeme = nullptr;
    ScreenContext m_context;
    Historique m_historique;
};

}  // namespace prismela
