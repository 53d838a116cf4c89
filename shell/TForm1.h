#pragma once
#include "platform/Services.h"
#include "screens/Screen.h"
#include "shell/Notebook.h"

#include <QButtonGroup>
#include <QFrame>
#include <QToolButton>
#include <QWidget>

#include <array>
#include <memory>

namespace prismela {

class DiscSynthesis;
class DiscScreen;
class TFrmImprime;
class TFrmPatience;
class TFrmSplash;
class PhosphorScreen;
class ChartScreen;
class CaptureOutput;
class PaintScreen;
class AdditiveBeachScreen;
class SubtractiveBeachScreen;
class QuitGuard;

// The main window's caption.
extern const QString TitreFenetre;

// The main window: the toolbar, the drawing notebook NB on the left, the side
// notebook NBSB on the right, and the switching between the seven screens.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // The client area at 1x, in pixels.
    static constexpr QSize kClientSize{632, 453};

    explicit TForm1(Services services, QWidget* parent = nullptr);
    ~TForm1() override;

    // Runs each time the window becomes visible, the about box relies on it.
    void FormShow();

    void SBAdditifClick();
    void SBPlageAddClick();
    void SBLuminoClick();
    void SBSoustractifClick();
    void SBPlageSousClick();
    void SBPeindreClick();
    void SBNuancierClick();
    void SBHelpClick();
    void SBCloseClick();
    void SPPrintClick();
    void SBClipBoardClick();

    int EcranCourant = 1;

    QFrame* Panel2 = nullptr;
    QToolButton* SBAdditif = nullptr;
    QToolButton* SBPlageAdd = nullptr;
    QToolButton* SBLumino = nullptr;
    QToolButton* SBSoustractif = nullptr;
    QToolButton* SBPlageSous = nullptr;
    QToolButton* SBPeindre = nullptr;
    QToolButton* SBNuancier = nullptr;
    QToolButton* SPPrint = nullptr;
    QToolButton* SBClipBoard = nullptr;
    QToolButton* SBHelp = nullptr;
    QToolButton* SBClose = nullptr;
    QButtonGroup* ScreenButtons = nullptr;
    Notebook* NB = nullptr;
    Notebook* NBSB = nullptr;

    std::unique_ptr<DiscScreen> Discs;
    std::unique_ptr<AdditiveBeachScreen> AdditiveBeach;
    std::unique_ptr<PhosphorScreen> Phosphors;
    std::unique_ptr<SubtractiveBeachScreen> SubtractiveBeach;
    std::unique_ptr<PaintScreen> Painting;
    std::unique_ptr<ChartScreen> Chart;
    std::unique_ptr<CaptureOutput> Output;

    // Saving switched off: Ctrl+S does nothing, and quitting asks only
    // whether to quit or to stay.
    void setSavingAllowed(bool allowed);
    // Whether a picture may take the colouring's place now: asks first while
    // the colouring is unsaved, as quitting does.
    bool mayOpenOverColouring();

    // The screen that EcranCourant names; the chart for any unknown code.
    Screen& currentScreen() const;

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void buildToolbar();
    void buildNotebooks();
    void buildScreens();
    void buildScreenTable();
    void buildOutput();
    // A screen on its two pages.
    template <typename ScreenClass, typename... Args>
    std::unique_ptr<ScreenClass> makeScreen(Args&&... args);
    void showPages(ScreenPages pages);
    // What every switch handler does: the pages, the code, the screen's own entry.
    void showScreen(Screen& screen);
    void announceScreen();
    struct ScreenEntry {
        Screen* screen;
        QToolButton* button;
        void (TForm1::*click)();
    };
    // The entry of a screen code; the chart's for any unknown code.
    const ScreenEntry& screenEntry(int code) const;
    // Presses the button of a screen down and enters the screen afresh.
    void enterScreen(int code);
    // Ctrl+S on the paint screen; true once the colouring is written.
    bool saveColouring();

    Services m_services;
    std::unique_ptr<DiscSynthesis> m_additive;
    std::unique_ptr<DiscSynthesis> m_subtractive;
    // The seven screens in the order of their codes.
    std::array<ScreenEntry, 7> m_screens{};
    // The forms of printing live as long as the window.
    std::unique_ptr<TFrmPatience> m_patience;
    std::unique_ptr<TFrmImprime> m_sizeForm;
    // Asks before a close would lose the colouring.
    QuitGuard* m_quitGuard = nullptr;

    bool m_placed = false;
    bool m_frameCentred = false;
    bool m_paintPictureBuilt = false;
};

// The main window, created first at start-up.
extern TForm1* Form1;
// The about box while one exists, empty in between.
extern TFrmSplash* FrmSplash;

}  // namespace prismela
