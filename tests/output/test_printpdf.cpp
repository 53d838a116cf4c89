// The print command on a PDF printer: the size dialog, the picture's place and
// size on the page for every screen and size, cancelling, printer errors.
#include "components/RadioGroup.h"
#include "platform/Messages.h"
#include "tests/FakeServices.h"
#include "tests/output/OutputFixture.h"
#include "tests/output/PrintHarness.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace prismela;
using namespace prismela::test;

namespace {

// The rendered page and the expected rectangle both use this resolution; with two different values
// they would be compared at different scales.
constexpr int kDpi = 150;

// Size of the picture a screen should hand to the printer. Screens 2 and 5 lose 17 rows and screen
// 6 loses 20; other numbers, including the 0 and 8 of the table below, keep the full height.
QSize capturedSize(int screen)
{
    switch (screen) {
    case 2:
    case 5:
        return {kWidth, kHeight - 17};
    case 6:
        return {kWidth, kHeight - 20};
    default:
        return {kWidth, kHeight};
    }
}

}  // namespace

class TestPrintPdf : public QObject {
    Q_OBJECT
private slots:
    // Runs before each data row too. The forms live as long as the test object and keep the last
    // choice, so without this reset a full page chosen by one row would carry over into the next.
    void init() { m_forms.sizeForm.RGTaille->SetItemIndex(0); }

    void printsEveryScreenAtEverySize_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("itemIndex");
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        const char* sizes[] = {"1/4", "1/2", "full"};
        // Nine screen numbers by three sizes give 27 rows; 0 and 8 lie outside the range 1 to 7.
        // The item index picks the label here and the factor in the test, so both arrays must keep
        // the same order.
        for (int screen : {1, 2, 3, 4, 5, 6, 7, 0, 8})
            for (int item = 0; item < 3; ++item)
                QTest::addRow("screen %d, %s page", screen, sizes[item]) << screen << item << QPageLayout::Portrait;
        // The top margin follows the width, not the height, of the page. (A full
        // width picture is taller than a landscape page: the page cuts it.)
        for (int item = 0; item < 2; ++item)
            QTest::addRow("landscape, screen 6, %s page", sizes[item]) << 6 << item << QPageLayout::Landscape;
    }
    void printsEveryScreenAtEverySize()
    {
        QFETCH(int, screen);
        QFETCH(int, itemIndex);
        QFETCH(QPageLayout::Orientation, orientation);
        const QString pdf = m_dir.filePath(QStringLiteral("page.pdf"));
        // The rows share one file name, and a page left by the row before could pass for the new
        // one.
        QFile::remove(pdf);
        PrinterSetting setting;
        CaptureOutput output = m_surfaces.outputOn(m_forms.forms(), screen, m_fakes.services());
        // Stands in for the print dialog: it sets the printer up and returns true, which means
        // accepted.
        output.setPrintDialog([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageOrientation(orientation);
            // Read after the orientation is set, because expectedPicture() works from this page
            // layout and the test has no access to the printer outside the callback.
            setting = {printer.pageLayout(), printer.resolution()};
            return true;
        });
        const ShowHideCounter notice(&m_forms.patience);
        output.setCurrentHint([] { return QStringLiteral("Synthèse additive"); });

        // Must come before the click: the size dialog opens inside SPPrintClick(), and the
        // printing is over when that returns, so a later answer would find no dialog.
        answerSizeDialog(m_forms.sizeForm, itemIndex, Answer::OK);
        output.SPPrintClick();

        // The notice must have come up once during the print and be gone again afterwards.
        QCOMPARE(notice.shown, 1);
        QVERIFY(!m_forms.patience.isVisible());
        QCOMPARE(pdfPageCount(pdf), 1);
        QCOMPARE(pdfTitle(pdf), QStringLiteral("Prismela - Synthèse additive"));
        const double factors[] = {0.25, 0.5, 1.0};
        const QSize captured = capturedSize(screen);
        checkPrintedPage(renderPdf(pdf, kDpi), expectedPicture(setting, kDpi, factors[itemIndex], captured), screen,
                         captured);
    }

    // The pupil's choice stays for the next print, even when that one was cancelled.
    void sizeChoiceSurvivesCancelling_data()
    {
        QTest::addColumn<Answer>("cancel");
        QTest::newRow("Annuler") << Answer::Cancel;
        QTest::newRow("Escape") << Answer::Escape;
    }
    void sizeChoiceSurvivesCancelling()
    {
        QFETCH(Answer, cancel);
        const QString pdf = m_dir.filePath(QStringLiteral("cancelled.pdf"));
        QFile::remove(pdf);
        CaptureOutput output = m_surfaces.outputOn(m_forms.forms(), 1, m_fakes.services());
        PrinterSetting setting;
        output.setPrintDialog([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            setting = {printer.pageLayout(), printer.resolution()};
            return true;
        });

        answerSizeDialog(m_forms.sizeForm, 2, cancel);
        output.SPPrintClick();
        // The print dialog had already named the file when the size dialog was cancelled, and
        // still nothing may be written.
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(m_forms.sizeForm.RGTaille->ItemIndex(), 2);

        // Enter takes the default button, OK, and the full page that was left chosen.
        answerSizeDialog(m_forms.sizeForm, -1, Answer::Return);
        output.SPPrintClick();
        checkPrintedPage(renderPdf(pdf, kDpi), expectedPicture(setting, kDpi, 1.0, capturedSize(1)), 1,
                         capturedSize(1));
    }

    void cancellingThePrintDialogPrintsNothing()
    {
        CaptureOutput output = m_surfaces.outputOn(m_forms.forms(), 1, m_fakes.services());
        // Returning false is a cancel. The count of 0 for the size dialog below shows that the
        // print dialog comes first and ends the command.
        output.setPrintDialog([](QPrinter&) { return false; });
        const ShowHideCounter sizeDialog(&m_forms.sizeForm);
        const ShowHideCounter notice(&m_forms.patience);
        output.SPPrintClick();
        QCOMPARE(sizeDialog.shown, 0);
        QCOMPARE(notice.shown, 0);
    }

    // A file that cannot be written stands for a printer that refuses the document.
    void aPrinterThatRefusesRaisesItsError()
    {
        CaptureOutput output = m_surfaces.outputOn(m_forms.forms(), 1, m_fakes.services());
        output.setPrintDialog([](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QStringLiteral("/nulle/part/page.pdf"));
            return true;
        });
        const ShowHideCounter notice(&m_forms.patience);
        answerSizeDialog(m_forms.sizeForm, -1, Answer::OK);
        // Qt prints this warning when the painter cannot start. Announcing it keeps it out of the
        // log, and the test fails if the warning does not come.
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        try {
            output.SPPrintClick();
            QFAIL("the print went through");
        } catch (const EPlatformError& e) {
            QCOMPARE(e.message(), QStringLiteral("Impossible d'imprimer sur « /nulle/part/page.pdf »"));
        }
        // The notice belongs to a print that has really started, so a refused document must leave
        // its count at 0.
        QCOMPARE(notice.shown, 0);
    }

private:
    FakeServices m_fakes;
    TestPrintForms m_forms;
    const Surfaces m_surfaces;
    QTemporaryDir m_dir;
};

// QTEST_MAIN makes the application before the test object. That order matters because the forms
// are members, and Qt widgets cannot be built without an application.
QTEST_MAIN(TestPrintPdf)
#include "test_printpdf.moc"
