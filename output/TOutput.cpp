#include "TOutput.h"

#include "CupsQueue.h"
#include "Messages.h"
#include "PngSave.h"
#include "PrintLayout.h"
#include "PrintPacing.h"
#include "ScreenCapture.h"
#include "TFrmImprime.h"
#include "TFrmPatience.h"
#include "TRadioGroup.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace prismela {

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

EPlatformError cannotPrintOn(const QString& shownName)
{
    return EPlatformError(QStringLiteral("Impossible d'imprimer sur « %1 »").arg(shownName));
}

}  // namespace

TOutput::TOutput(PrintForms forms, std::function<Capture()> currentScreen, QWidget* window, Services services)
    : m_forms(forms),
      m_currentScreen(std::move(currentScreen)),
      m_window(window),
      m_services(services),
      m_writeClipboard([](const QImage& copy) { QGuiApplication::clipboard()->setImage(copy); })
{
}

TOutput::~TOutput() = default;

Printer& TOutput::printer()
{
    if (!m_printer)
        m_printer = openPrinter();
    return *m_printer;
}

void TOutput::setPrintPacing(std::unique_ptr<PrintPacing> pacing)
{
    m_pacing = std::move(pacing);
}

void TOutput::SPPrintClick()
{
    if (m_pacing && !m_pacing->mayPrint())
        return;
    Printer& target = printer();
    if (!target.choose(m_printDialog))
        return;
    if (m_forms.imprime.exec() != QDialog::Accepted)
        return;
    const double factor = sizeFactor(m_forms.imprime.RGTaille->ItemIndex());
    if (!target.isValid())
        throw EPlatformError(QStringLiteral("Aucune imprimante par défaut sélectionnée"));

    // Captured before the document opens: an error here leaves no document half made.
    const QImage capture = capturePourImpression(m_currentScreen());
    const QString shownName = target.name();
    const QString queueName = target.queue();
    if (queueName.isEmpty()) {
        printOn(target, capture, factor, shownName);
        return;
    }
    // Asked before anything is drawn: whether the queue is there and takes jobs.
    CupsQueue queue(queueName);
    // The page is made in a file of ours and handed to the queue once whole,
    // by us, who hear the queue's answer: a page whose drawing failed never
    // reaches it.
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw cannotPrintOn(shownName);
    const QString page = folder.filePath(QStringLiteral("page"));
    target.setOutputFile(page);
    const auto backToTheQueue = qScopeGuard([&target] { target.setOutputFile(QString()); });
    printOn(target, capture, factor, shownName, [&] { queue.print(page, target.jobOptions()); });
}

void TOutput::printOn(Printer& target, const QImage& capture, double factor, const QString& shownName,
                      const std::function<void()>& send)
{
    const PrintPlacement at = placeOnPage(target.usablePageWidth(), factor, capture.width(), capture.height());
    QPainter* painter = target.beginDocument();
    if (!painter)
        throw cannotPrintOn(shownName);
    // The printer is kept: however the drawing ends, its document is closed,
    // or the next print could not open one.
    auto closeOnThrow = qScopeGuard([&target] { target.endDocument(); });
    m_drawPage(*painter, at.margin, at.margin, at.width, at.height, capture);
    const NoticeWhilePrinting notice(m_forms.patience);
    closeOnThrow.dismiss();
    if (!target.endDocument())
        throw cannotPrintOn(shownName);
    if (send)
        send();
    if (m_pacing)
        m_pacing->printed();
}

void TOutput::SBClipBoardClick()
{
    // The clipboard keeps its own copy: later drawing on the screen leaves it be.
    const QImage copy = capturePourPressePapiers(m_currentScreen());
    m_writeClipboard(copy);
    // Qt does not say when the clipboard would not take the picture: it is read back.
    if (QGuiApplication::clipboard()->image() != copy)
        throw EPlatformError(QStringLiteral("Impossible de placer l'image de l'écran en cours dans le presse-papiers"));
    m_services.messages.show(QStringLiteral("L'image de l'écran en cours a été placée dans le presse-papiers"));
}

void TOutput::EnregistrerDessin(const Capture& dessin)
{
    const QString proposed =
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QStringLiteral("/coloriage.png");
    const QString path = m_services.files.getSaveFileName(m_window, proposed, QStringLiteral("Images PNG (*.png)"));
    if (path.isEmpty())
        return;
    // The surface's own pixels: the same whatever the zoom of the window.
    if (const QString failure = enregistrePng(capturePourImpression(dessin), path); !failure.isEmpty())
        m_services.messages.show(failure);
}

}  // namespace prismela
