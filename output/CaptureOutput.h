#pragma once
#include "components/Capture.h"
#include "output/ImprimeBitmap.h"
#include "output/Printer.h"
#include "platform/Services.h"

#include <functional>
#include <memory>

namespace prismela {

class PrintPacing;
class TFrmImprime;
class TFrmPatience;

// The forms of printing, made once and living as long as output: the size
// dialog keeps the pupil's last choice.
struct PrintForms {
    TFrmImprime& sizeForm;
    TFrmPatience& patience;
};

// Printing the current screen and copying it to the clipboard.
class CaptureOutput {
public:
    // `currentScreen` captures the screen shown now; `window` is the parent
    // of the save dialog.
    CaptureOutput(PrintForms forms, std::function<Capture()> currentScreen, QWidget* window, Services services);
    ~CaptureOutput();

    // Raises EPlatformError when the printer cannot take the document.
    void SPPrintClick();
    // The wait between two prints that a school asks; none by default.
    void setPrintPacing(std::unique_ptr<PrintPacing> pacing);
    void SBClipBoardClick();
    // Ctrl+S on the paint screen: the colouring as printing gives it, written
    // as a PNG file where the pupil chooses; true once the file is written.
    bool saveDrawing(const Capture& drawing);

    // What the current screen's button says of it ("Synthèse additive"):
    // print jobs are titled "Prismela - " and that.
    void setCurrentHint(std::function<QString()> hint) { m_currentHint = std::move(hint); }

    // The printer to print on from now on; tests stand one in. By default
    // Qt's, made at the first print.
    void setPrinter(std::unique_ptr<Printer> target) { m_printer = std::move(target); }

    // Tests answer the print dialog themselves; none is the platform's.
    void setPrintDialog(PrintDialog dialog) { m_printDialog = std::move(dialog); }

    // How the captured picture is drawn on the page: tests make the printer
    // fail half-way.
    using PageDrawing = std::function<void(QPainter&, int x, int y, int width, int height, const QImage&)>;
    void setPageDrawing(PageDrawing drawing) { m_drawPage = std::move(drawing); }

    // How the copy reaches the clipboard: tests stand for one that fails.
    using ClipboardWriter = std::function<void(const QImage&)>;
    void setClipboardWriter(ClipboardWriter writer) { m_writeClipboard = std::move(writer); }

private:
    Printer& printer();
    // Draws the page and ends the document, then calls `send` under the notice.
    void printOn(Printer& target, const QImage& capture, double factor, const QString& shownName,
                 const std::function<void()>& send = {});

    PrintForms m_forms;
    std::function<Capture()> m_currentScreen;
    QWidget* m_window;
    Services m_services;
    PrintDialog m_printDialog;
    std::function<QString()> m_currentHint;
    PageDrawing m_drawPage = ImprimeBitmap;
    ClipboardWriter m_writeClipboard;
    // Made at the first print and kept, and with it the pupil's printer choice.
    std::unique_ptr<Printer> m_printer;
    std::unique_ptr<PrintPacing> m_pacing;
};

}  // namespace prismela
