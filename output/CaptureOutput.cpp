#include "output/CaptureOutput.h"

#include "components/RadioGroup.h"
#include "output/CupsQueue.h"
#include "output/MemoryFile.h"
#include "output/PngSave.h"
#include "output/PrintLayout.h"
#include "output/PrintPacing.h"
#include "output/ScreenCapture.h"
#include "output/TFrmImprime.h"
#include "output/TFrmPatience.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QPainter>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QThread>
#include <QWindow>

namespace prismela {

namespace {

// The notice stays up while the page goes to the queue, and goes away
// however that ends.
class NoticeWhilePrinting {
public:
    explicit NoticeWhilePrinting(TFrmPatience& notice) : m_notice(notice)
    {
        m_notice.show();
        // Drawn now, before the job holds the program; the pupil's clicks
        // wait for the end. A window manager maps the notice in its own
        // time, and what is drawn before is lost: the notice is drawn once
        // it is on the screen (given up after a while, for a window
        // manager that never shows it).
        const QDeadlineTimer deadline(kNoticeShowMs);
        while (!onScreen() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            QThread::msleep(2);
        }
        m_notice.repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    ~NoticeWhilePrinting() { m_notice.hide(); }
    NoticeWhilePrinting(const NoticeWhilePrinting&) = delete;
    NoticeWhilePrinting& operator=(const NoticeWhilePrinting&) = delete;

private:
    static constexpr int kNoticeShowMs = 2000;
    bool onScreen() const { return m_notice.windowHandle() && m_notice.windowHandle()->isExposed(); }

    TFrmPatience& m_notice;
};

EPlatformError cannotPrintOn(const QString& shownName)
{
    return EPlatformError(QStringLiteral("Impossible d'imprimer sur « %1 »").arg(shownName));
}

}  // namespace

CaptureOutput::CaptureOutput(PrintForms forms, std::function<Capture()> currentScreen, QWidget* window, Services services)
    : m_forms(forms),
      m_currentScreen(std::move(currentScreen)),
      m_window(window),
      m_services(services),
      m_writeClipboard([](const QImage& copy) { QGuiApplication::clipboard()->setImage(copy); })
{
}

CaptureOutput::~CaptureOutput() = default;

Printer& CaptureOutput::printer()
{
    if (!m_printer)
        m_printer = openPrinter();
    return *m_printer;
}

void CaptureOutput::setPrintPacing(std::unique_ptr<PrintPacing> pacing)
{
    m_pacing = std::move(pacing);
}

void CaptureOutput::SPPrintClick()
{
    if (m_pacing && !m_pacing->mayPrint())
        return;
    // Qt's printer and its dialog ask the scheduler with no bound: it is
    // asked first, with one.
    CupsQueue::checkSchedulerAnswers();
    Printer& target = printer();
    if (!target.choose(m_printDialog))
        return;
    if (m_forms.sizeForm.exec() != QDialog::Accepted)
        return;
    const double factor = sizeFactor(m_forms.sizeForm.RGTaille->ItemIndex());
    if (!target.isValid())
        throw EPlatformError(QStringLiteral("Aucune imprimante par défaut sélectionnée"));

    // Captured before the document opens: an error here leaves no document half made.
    const QImage capture = capturePourImpression(m_currentScreen());
    const QString hint = m_currentHint ? m_currentHint() : QString();
    const QString title = hint.isEmpty() ? QStringLiteral("Prismela") : QStringLiteral("Prismela - ") + hint;
    target.setDocumentTitle(title);
    const QString shownName = target.name();
    const QString queueName = target.queue();
    if (queueName.isEmpty()) {
        printOn(target, capture, factor, shownName);
        return;
    }
    // Asked before anything is drawn: whether the queue is there and takes jobs.
    CupsQueue queue(queueName);
    // The page is made in a file of ours, in memory, and handed to the queue
    // once whole, by us, who hear the queue's answer: a page whose drawing
    // failed never reaches it.
    const MemoryFile file;
    if (!file.isValid())
        throw cannotPrintOn(shownName);
    const QString page = file.path();
    target.setOutputFile(page);
    const auto backToTheQueue = qScopeGuard([&target] { target.setOutputFile(QString()); });
    QString notPrintedYet;
    printOn(target, capture, factor, shownName,
            [&] { notPrintedYet = queue.print(page, title, target.jobOptions()); });
    if (!notPrintedYet.isEmpty())
        m_services.messages.show(notPrintedYet);
}

void CaptureOutput::printOn(Printer& target, const QImage& capture, double factor, const QString& shownName,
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

void CaptureOutput::SBClipBoardClick()
{
    // The clipboard keeps its own copy: later drawing on the screen leaves it be.
    const QImage copy = clipboardCapture(m_currentScreen());
    m_writeClipboard(copy);
    // Qt does not say when the clipboard would not take the picture: it is read back.
    if (QGuiApplication::clipboard()->image() != copy)
        throw EPlatformError(QStringLiteral("Impossible de placer l'image de l'écran en cours dans le presse-papiers"));
    m_services.messages.show(QStringLiteral("L'image de l'écran en cours a été placée dans le presse-papiers"));
}

bool CaptureOutput::saveDrawing(const Capture& drawing)
{
    const QString proposed =
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QStringLiteral("/coloriage.png");
    const QString path = m_services.files.getSaveFileName(m_window, proposed, QStringLiteral("Images PNG (*.png)"));
    if (path.isEmpty())
        return false;
    // The surface's own pixels: the same whatever the zoom of the window.
    const QString failure = savePng(capturePourImpression(drawing), path);
    if (!failure.isEmpty())
        m_services.messages.show(failure);
    return failure.isEmpty();
}

}  // namespace prismela
