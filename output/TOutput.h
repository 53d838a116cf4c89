#pragma once
#include "TImage.h"
#include "TMyPanel.h"

#include <functional>

namespace prismela {

class TFrmImprime;
class TFrmPatience;

// The forms of printing, created at start-up and living until the end.
extern TFrmImprime* FrmImprime;
extern TFrmPatience* FrmPatience;

// Every surface that a screen shows, by what the screen code names.
struct ScreenSurfaces {
    TMyPanel* MPAddSous = nullptr;
    TMyPanel* MPPlageAdd = nullptr;
    TMyPanel* MPLumino = nullptr;
    TMyPanel* MPPlageSous = nullptr;
    TImage* ImageAPeindre = nullptr;
    TImage* ImageNuancier = nullptr;
};

// Printing the current screen and copying it to the clipboard.
class TOutput {
public:
    TOutput(ScreenSurfaces surfaces, std::function<int()> ecranCourant);

    void SPPrintClick();
    void SBClipBoardClick();

private:
    ScreenSurfaces m_surfaces;
    std::function<int()> m_ecranCourant;
};

}  // namespace prismela
