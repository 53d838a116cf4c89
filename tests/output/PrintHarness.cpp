/*
 * Answers the print size dialog from a timer, counts show and hide events, and checks a printed
 * PDF against the picture that was captured. The PDF is read through two outside programs: pdfinfo
 * for its fields and pdftoppm for its first page as an image. For a page check, renderPdf and
 * expectedPicture must be given the same dpi, because checkPrintedPage compares the rendered
 * pixels with that rectangle directly. The answer to the dialog has to be arranged before the call
 * that opens it, since only a running event loop lets the timer fire.
 */
#include "tests/output/PrintHarness.h"

#include "components/RadioGroup.h"
#include "output/PrintLayout.h"
#include "output/TFrmImprime.h"
#include "tests/output/OutputFixture.h"

#include <QAbstractButton>
#include <QEvent>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdlib>

namespace prismela::test {

// Returns at once and leaves a timer behind, so `dialog` must outlive that timer. The wait ends
// after 4000 ticks of 5 ms, about 20 seconds, and then the visibility check fails the test.
void answerSizeDialog(TFrmImprime& dialog, int itemIndex, Answer answer)
{
    // Printing may wait on the print service first, with the window's
    // events running: the answer waits for the dialog to be up.
    auto* poll = new QTimer;
    poll->start(5);
    QObject::connect(poll, &QTimer::timeout, [poll, &dialog, itemIndex, answer, ticks = 0]() mutable {
        // Never left to answer the dialog of a later test.
        if (!dialog.isVisible() && ++ticks < 4000)
            return;
        // Disposed of before the checks, because a failing QVERIFY returns from the lambda
        // straight away. Stopping it as well prevents another tick before the deferred deletion
        // takes place.
        poll->deleteLater();
        poll->stop();
        QVERIFY(dialog.isVisible());
        if (itemIndex >= 0)
            dialog.RGTaille->item(itemIndex)->click();
        switch (answer) {
        case Answer::OK:
            dialog.BitBtn1->click();
            break;
        case Answer::Cancel:
            dialog.BitBtn2->click();
            break;
        case Answer::Return:
            QTest::keyClick(&dialog, Qt::Key_Return);
            break;
        case Answer::Escape:
            QTest::keyClick(&dialog, Qt::Key_Escape);
            break;
        }
        // A dialog left open would hang the test until its time-out.
        if (dialog.isVisible()) {
            // Closed before QFAIL, which returns and would leave the dialog's loop running.
            dialog.reject();
            QFAIL("the size dialog stayed open");
        }
    });
}

ShowHideCounter::ShowHideCounter(QObject* watched)
{
    watched->installEventFilter(this);
}

bool ShowHideCounter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Show)
        ++shown;
    else if (event->type() == QEvent::Hide)
        ++hidden;
    // False lets the event go on to the watched object, which behaves as if nobody were counting.
    return false;
}

namespace {

// A field of pdfinfo's report, empty when there is none.
QByteArray pdfInfoField(const QString& pdf, const QByteArray& field)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    // A program that cannot be started also ends here, since waitForFinished then returns false.
    if (!info.waitForFinished(30000) || info.exitCode() != 0)
        return {};
    for (const QByteArray& line : info.readAllStandardOutput().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed();
    return {};
}

}  // namespace

int pdfPageCount(const QString& pdf)
{
    // -1 means that no count could be read. The CUPS test relies on this while it polls, taking a
    // file only once its count is above 0.
    const QByteArray pages = pdfInfoField(pdf, "Pages");
    return pages.isEmpty() ? -1 : pages.toInt();
}

QString pdfTitle(const QString& pdf)
{
    return QString::fromUtf8(pdfInfoField(pdf, "Title"));
}

QImage renderPdf(const QString& pdf, int dpi)
{
    // The folder goes away on return, so the image has to be loaded into memory before then.
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, prefix});
    if (!render.waitForFinished(60000) || render.exitCode() != 0)
        return {};
    // With -singlefile, pdftoppm adds only ".png" to the prefix, with no page number. A file that
    // cannot be loaded gives a null image, and converting that leaves it null.
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB888);
}

QRectF expectedPicture(const PrinterSetting& printer, int dpi, double factor, QSize captured)
{
    const QRect usable = printer.layout.paintRectPixels(printer.resolution);
    const PrintPlacement at = placeOnPage(usable.width(), factor, captured.width(), captured.height());
    // From printer pixels to page pixels: at 600 dpi on the printer and 150 on the page the scale
    // is 0.25, so a width of 2000 becomes 500.
    const double scale = double(dpi) / printer.resolution;
    return QRectF((usable.left() + at.margin) * scale, (usable.top() + at.margin) * scale, at.width * scale,
                  at.height * scale);
}

namespace {

// Page pixels are RGB888 (see renderPdf).
bool isInk(const uchar* rgb)
{
    // One dark channel is enough, so teal (0, 128, 128) is ink through its red, while a light grey
    // (200, 200, 200) counts as paper.
    return rgb[0] < 128 || rgb[1] < 128 || rgb[2] < 128;
}

// The smallest rectangle holding every pixel with ink on it.
QRect inkBounds(const QImage& page)
{
    // The bounds start inside out, so the first ink pixel sets all four. On a blank page `right`
    // stays -1 and the result is an empty rectangle.
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        const uchar* row = page.constScanLine(y);
        for (int x = 0; x < page.width(); ++x)
            if (isInk(row + 3 * x)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Each channel may differ by up to 8: 128 matches 136 but not 137.
bool near(TColor a, TColor b)
{
    return std::abs(redOf(a) - redOf(b)) <= 8 && std::abs(greenOf(a) - greenOf(b)) <= 8 &&
           std::abs(blueOf(a) - blueOf(b)) <= 8;
}

}  // namespace

// Position and size come first, because the colour samples are located from `expected` and mean
// little if the picture lies elsewhere.
void checkPrintedPage(const QImage& page, const QRectF& expected, int screen, QSize captured)
{
    QVERIFY(!page.isNull());
    const QRect ink = inkBounds(page);
    const QString where = QStringLiteral("printed at (%1, %2) %3 x %4, expected (%5, %6) %7 x %8")
                              .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
                              .arg(expected.x()).arg(expected.y()).arg(expected.width()).arg(expected.height());
    constexpr double tolerance = 2.0;
    QVERIFY2(std::abs(ink.left() - expected.left()) <= tolerance, qPrintable(where));
    QVERIFY2(std::abs(ink.top() - expected.top()) <= tolerance, qPrintable(where));
    QVERIFY2(std::abs(ink.width() - expected.width()) <= tolerance, qPrintable(where));
    QVERIFY2(std::abs(ink.height() - expected.height()) <= tolerance, qPrintable(where));

    // The colour the page shows at the middle of a pixel of the captured picture.
    const double scale = expected.width() / captured.width();
    // The half pixel aims at the middle: at a scale of 2, column 0 is read one page pixel inside
    // the left edge, not on it.
    auto printedAt = [&](int x, int y) {
        return colourAt(page, int(expected.left() + (x + 0.5) * scale), int(expected.top() + (y + 0.5) * scale));
    };
    struct Sample {
        int x, y;
        TColor colour;
    };
    const int w = captured.width();
    const int h = captured.height();
    // For 480 x 385 the points are (120, 96), (360, 96) and (120, 240). The last lies below the
    // black block, which covers only the top left quarter.
    std::vector<Sample> samples = {
        {w / 4, h / 4, kBlock},               // top left: the picture is not upside down
        {3 * w / 4, h / 4, bodyColourOf(screen)},  // tells which surface was printed
        {w / 4, 5 * h / 8, bodyColourOf(screen)},
    };
    // The last row shows whether the bottom was cut, where a row is big enough to look at.
    if (scale >= 1.5) {
        // Screens 2 and 5 keep 368 rows and end on row 367, the last teal one. Screen 6 keeps 365
        // and ends on row 364, just above the teal. The others end in the purple.
        const TColor lastRow = screen == 2 || screen == 5 ? kTeal : screen == 6 ? bodyColourOf(6) : kPurple;
        samples.push_back({w / 2, h - 1, lastRow});
    }
    for (const Sample& s : samples) {
        const TColor got = printedAt(s.x, s.y);
        QVERIFY2(near(got, s.colour), qPrintable(QStringLiteral("at (%1, %2) of the picture: %3, expected %4")
                                                     .arg(s.x).arg(s.y).arg(got, 6, 16, QLatin1Char('0'))
                                                     .arg(s.colour, 6, 16, QLatin1Char('0'))));
    }
}

}  // namespace prismela::test
