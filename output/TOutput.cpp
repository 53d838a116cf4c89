#include "TOutput.h"

#include "ImprimeBitmap.h"
#include "Messages.h"
#include "PrintLayout.h"
#include "ScreenCapture.h"
#include "TFrmImprime.h"
#include "TFrmPatience.h"
#include "TRadioGroup.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QScopeGuard>

namespace prismela {

TFrmImprime* FrmImprime = nullptr;
TFrmPatience* FrmPatience = nullptr;

namespace {

// The notice stays up while the page goes to the queue, and goes away
// however that ends.
class NoticeWhilePrinting {
public:
    explicit NoticeWhilePrinting(TFrmPatience& notice) : m_notice(notice)
    {
        m_notice.show();
        // Drawn now, before the wait; the pupil's clicks wait for the end.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    ~NoticeWhilePrinting() { m_notice.hide(); }
    NoticeWhilePrinting(const NoticeWhilePrinting&) = delete;
    NoticeWhilePrinting& operator=(const NoticeWhilePrinting&) = delete;

private:
    TFrmPatience& m_notice;
};

EPlatformError cannotPrintOn(const Printer& printer)
{
    return EPlatformError(QStringLiteral("Impossible d'imprimer sur « %1 »").arg(printer.name()));
}

}  // namespace

TOutput::TOutput(ScreenSurfaces surfaces, std::function<int()> ecranCourant)
    : m_surfaces(surfaces), m_ecranCourant(std::move(ecranCourant))
{
}

TOutput::~TOutput() = default;

Printer& TOutput::printer()
{
    if (!m_printer)
        m_printer = openPrinter();
    return *m_printer;
}

void TOutput::SPPrintClick()
{
    Printer& target = printer();
    if (!target.choose(m_printDialog))
        return;
    if (FrmImprime->exec() != QDialog::Accepted)
        return;
    const double factor = sizeFactor(FrmImprime->RGTaille->ItemIndex());
    if (!target.isValid())
        throw EPlatformError(QStringLiteral("Aucune imprimante par défaut sélectionnée"));

    // Captured before the document opens: an error here leaves no document half made.
    const QImage capture = capturePourImpression(m_surfaces, m_ecranCourant());
    const PrintPlacement at = placeOnPage(target.usablePageWidth(), factor, capture.width(), capture.height());

    QPainter* painter = target.beginDocument();
    if (!painter)
        throw cannotPrintOn(target);
    // The printer is kept: however the drawing ends, its document is closed,
    // or the next print could not open one.
    auto closeOnThrow = qScopeGuard([&target] { target.endDocument(); });
    ImprimeBitmap(*painter, at.margin, at.margin, at.width, at.height, capture);
    const NoticeWhilePrinting notice(*FrmPatience);
    closeOnThrow.dismiss();
    if (!target.endDocument())
        throw cannotPrintOn(target);
}

void TOutput::SBClipBoardClick()
{
    // The clipboard keeps its own copy: later drawing on the screen leaves it be.
    QGuiApplication::clipboard()->setImage(capturePourPressePapiers(m_surfaces, m_ecranCourant()));
    ShowMessage(QStringLiteral("L'image de l'écran en cours a été placée dans le presse-papiers"));
}

}  // namespace prismela
