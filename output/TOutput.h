#pragma once
#include "Printer.h"
#include "TImage.h"
#include "TMyPanel.h"

#include <functional>
#include <memory>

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
    ~TOutput();

    // Raises EPlatformError when the printer cannot take the document.
    void SPPrintClick();
    void SBClipBoardClick();

    // Tests answer the print dialog themselves; none is the platform's.
    void setPrintDialog(PrintDialog dialog) { m_printDialog = std::move(dialog); }

private:
    Printer& printer();

    ScreenSurfaces m_surfaces;
    std::function<int()> m_ecranCourant;
    PrintDialog m_printDialog;
    // Made at the first print and kept, and with it the pupil's printer choice.
    std::unique_ptr<Printer> m_printer;
};

}  // namespace prismela
