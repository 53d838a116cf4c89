// What printing takes of each screen, and what the clipboard receives.
#include "output/ScreenCapture.h"
#include "tests/FakeServices.h"
#include "tests/output/OutputFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

using namespace prismela;
using namespace prismela::test;

// Takes captures through capturePourImpression for printing and through the clipboard button, then
// looks at single pixels whose colours tell which surface was taken and where it was cut.
class TestCapture : public QObject {
    Q_OBJECT
private slots:
    // Runs before each data row too, so a test that compares the whole message list sees only what
    // its own row produced.
    void init() { m_messages.clear(); }

    // The last row's colour follows from the height: 385 rows end in purple, 368 on the last teal
    // row, 365 on the surface's own colour just above the teal. Codes 0 and 8 lie just outside 1
    // to 7.
    void printCapture_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("height");
        QTest::addColumn<TColor>("lastRow");
        QTest::newRow("1 discs") << 1 << kHeight << kPurple;
        QTest::newRow("2 additive picture, 17 rows less") << 2 << kHeight - 17 << kTeal;
        QTest::newRow("3 phosphors") << 3 << kHeight << kPurple;
        QTest::newRow("4 discs as inks") << 4 << kHeight << kPurple;
        QTest::newRow("5 subtractive picture, 17 rows less") << 5 << kHeight - 17 << kTeal;
        QTest::newRow("6 paint, without the silver band") << 6 << kHeight - 20 << bodyColourOf(6);
        QTest::newRow("7 chart") << 7 << kHeight << kPurple;
        QTest::newRow("0 is the chart") << 0 << kHeight << kPurple;
        QTest::newRow("8 is the chart") << 8 << kHeight << kPurple;
    }
    void printCapture()
    {
        QFETCH(int, screen);
        QFETCH(int, height);
        QFETCH(TColor, lastRow);
        const QImage capture = capturePourImpression(m_surfaces.captureOf(screen));
        QCOMPARE(capture.format(), QImage::Format_RGB888);
        QCOMPARE(capture.size(), QSize(kWidth, height));
        // Top-left corner first: the black block starts the picture.
        QCOMPARE(colourAt(capture, 0, 0), kBlock);
        // The top right corner is outside the black block, so it shows the colour that marks the
        // surface.
        QCOMPARE(colourAt(capture, kWidth - 1, 0), bodyColourOf(screen));
        QCOMPARE(colourAt(capture, kWidth - 1, height - 1), lastRow);
    }

    // Paints over a pixel after the capture: if the image still shared the surface's pixels, the
    // black corner would read white.
    void printCaptureIsACopy()
    {
        Surfaces own;
        const QImage capture = capturePourImpression(own.captureOf(6));
        own.paint().canvas().SetPixel(0, 0, clWhite);
        QCOMPARE(colourAt(capture, 0, 0), kBlock);
    }

    void clipboardCopy_data()
    {
        QTest::addColumn<int>("screen");
        // Row 365, the first of the 20 that are blanked on screens 2 and 5.
        QTest::addColumn<TColor>("belowCut");  // the row 20 from the bottom
        QTest::addColumn<TColor>("lastRow");
        QTest::newRow("1 discs, whole") << 1 << kTeal << kPurple;
        QTest::newRow("2 additive picture, 20 white rows") << 2 << clWhite << clWhite;
        QTest::newRow("3 phosphors, whole") << 3 << kTeal << kPurple;
        QTest::newRow("4 discs as inks, whole") << 4 << kTeal << kPurple;
        QTest::newRow("5 subtractive picture, 20 white rows") << 5 << clWhite << clWhite;
        QTest::newRow("6 paint, silver band included") << 6 << kTeal << kPurple;
        QTest::newRow("7 chart, whole") << 7 << kTeal << kPurple;
        QTest::newRow("9 is the chart") << 9 << kTeal << kPurple;
    }
    void clipboardCopy()
    {
        QFETCH(int, screen);
        QFETCH(TColor, belowCut);
        QFETCH(TColor, lastRow);
        QClipboard* clipboard = QGuiApplication::clipboard();
        // Text goes in first, so its absence afterwards shows that the click replaced what the
        // clipboard held.
        clipboard->setText(QStringLiteral("ce qui était là"));

        CaptureOutput output = m_surfaces.outputOn(m_forms.forms(), screen, m_fakes.services());
        output.SBClipBoardClick();

        QVERIFY(!clipboard->mimeData()->hasText());
        const QImage copy = clipboard->image();
        // The clipboard picture keeps its full height on all screens: rows left out are white, not
        // removed as in printing.
        QCOMPARE(copy.size(), QSize(kWidth, kHeight));
        QCOMPARE(colourAt(copy, 0, 0), kBlock);
        QCOMPARE(colourAt(copy, kWidth - 1, 0), bodyColourOf(screen));
        // Rows 364 and 365 are read one after the other, which pins the start of the white band to
        // the exact row.
        QCOMPARE(colourAt(copy, kWidth - 1, kHeight - 21), bodyColourOf(screen));
        QCOMPARE(colourAt(copy, 0, kHeight - 20), belowCut);
        QCOMPARE(colourAt(copy, kWidth - 1, kHeight - 1), lastRow);
        // Comparing the whole list also catches a message shown twice or an extra one.
        QCOMPARE(m_messages, QStringList{QStringLiteral("L'image de l'écran en cours a été placée dans le presse-papiers")});
    }

    // The pupil goes on drawing, even repaints the screen: the copy stays.
    void clipboardKeepsItsCopy()
    {
        Surfaces own;
        CaptureOutput output = own.outputOn(m_forms.forms(), 1, m_fakes.services());
        output.SBClipBoardClick();
        // The surface is changed both by drawing on its canvas and by a new panel colour with a
        // repaint. A picture fetched only when the clipboard is read would come out yellow.
        TMyPanel& discs = own.discs();
        discs.canvas().brush.setColor(clYellow);
        discs.canvas().FillRect(0, 0, kWidth, kHeight);
        discs.SetColor(clYellow);
        discs.Repaint();
        QCOMPARE(colourAt(QGuiApplication::clipboard()->image(), 0, 0), kBlock);
    }

    // A clipboard that does not take the picture is reported, not confirmed,
    // whatever it held before.
    void clipboardThatFailsIsReported_data()
    {
        QTest::addColumn<QImage>("before");
        // A null image stands for no earlier picture, and the test then leaves the clipboard
        // cleared.
        QTest::newRow("empty clipboard") << QImage();
        QTest::newRow("an older picture") << QImage(kWidth, kHeight, QImage::Format_RGB888);
    }
    void clipboardThatFailsIsReported()
    {
        QFETCH(QImage, before);
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        if (!before.isNull()) {
            // A QImage made from a size alone has undefined pixels, so it is filled. It is as
            // large as a capture, so its size cannot tell the old picture from a new one.
            before.fill(Qt::white);
            clipboard->setImage(before);
        }
        CaptureOutput output = m_surfaces.outputOn(m_forms.forms(), 6, m_fakes.services());
        // This writer drops the picture without any error, so the clipboard keeps its earlier
        // content.
        output.setClipboardWriter([](const QImage&) {});

        // Stays empty if nothing is thrown, and the comparison below then fails.
        QString error;
        try {
            output.SBClipBoardClick();
        } catch (const EPlatformError& e) {
            error = e.message();
        }

        QCOMPARE(error, QStringLiteral("Impossible de placer l'image de l'écran en cours dans le presse-papiers"));
        QVERIFY(m_messages.isEmpty());
    }

private:
    FakeServices m_fakes;
    // Bound to a member of m_fakes, which must therefore be declared before it.
    QStringList& m_messages = m_fakes.messages.texts;
    TestPrintForms m_forms;
    const Surfaces m_surfaces;  // the tests that draw on surfaces bring their own
};

QTEST_MAIN(TestCapture)
#include "test_capture.moc"
