#pragma once
// What the printing tests share: answering the size dialog as a pupil would,
// reading back the PDF that a print produced, and checking the printed page.
#include <QImage>
#include <QObject>
#include <QPageLayout>
#include <QRectF>
#include <QString>

namespace prismela {
class TFrmImprime;
}

namespace prismela::test {

enum class Answer { OK, Cancel, Return, Escape };

// Once the size dialog is open: chooses `itemIndex` (-1 leaves the choice as
// it is) and closes the dialog by `answer`.
void answerSizeDialog(TFrmImprime& dialog, int itemIndex, Answer answer);

// Counts the times a widget was shown and hidden.
class ShowHideCounter : public QObject {
public:
    explicit ShowHideCounter(QObject* watched);
    int shown = 0;
    int hidden = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// What the printer was set to when the print dialog closed.
struct PrinterSetting {
    QPageLayout layout;
    int resolution = 0;
};

int pdfPageCount(const QString& pdf);
QString pdfTitle(const QString& pdf);
// The first page, rendered at `dpi` by pdftoppm; null when that fails.
QImage renderPdf(const QString& pdf, int dpi);

// Where the picture must be on the page rendered at `dpi`: the margins and
// size the print command works out, counted from the printable area.
QRectF expectedPicture(const PrinterSetting& printer, int dpi, double factor, QSize captured);

// Checks (with QVERIFY, so the caller looks at QTest::currentTestFailed) that
// the page holds the pattern of screen `ecran`, captured at `captured`, in
// `expected`, within a pixel or two.
void checkPrintedPage(const QImage& page, const QRectF& expected, int screen, QSize captured);

}  // namespace prismela::test
