// Readable at a glance: contrasts and margins measured on the pixels that the
// controls draw, with the program's faces, style and palette.
#include "components/Legibility.h"
#include "components/Memo.h"
#include "components/Slider.h"
#include "components/SliderBlock.h"
#include "components/TGauge.h"
#include "platform/ProgramLook.h"
#include "platform/QtSurface.h"
#include "screens/PaintScreen.h"
#include "shell/StartUp.h"
#include "tests/FakeServices.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextBlock>

using namespace prismela;

namespace {

// QImage::pixel() hands back a QRgb. Passing it through colourOf() gives the same TColor form as
// clRed or clWhite, so the tests can compare with == and feed contrastRatio() directly.
TColor colourAt(const QImage& image, int x, int y)
{
    return colourOf(image.pixel(x, y));
}

// The best contrast that the ink reaches on its background: the core of
// the glyphs, where anti-aliasing has left the ink's own colour.
struct InkContrast {
    // Starts at 0, below the 4.5 that the tests demand, so an instance that was given no ink fails
    // the threshold instead of passing by default.
    double best = 0;
    int pixels = 0;
    void add(TColor ink, TColor background)
    {
        // Keeps the maximum, not the mean: blended edge pixels lie between ink and background and
        // would drag an average down even for perfectly readable text.
        best = std::max(best, contrastRatio(ink, background));
        ++pixels;
    }
};

// The paint screen's side page, laid out in the program's faces.
struct PaintPage {
    // The body runs once `screen` has been built on the page. The page has to be shown because
    // isVisible() is false for each child of a hidden window, and the scroll bar checks on the
    // memo would then pass whatever the layout.
    PaintPage()
    {
        sidePage.resize(152, 385);
        sidePage.show();
    }
    test::FakeServices fakes;
    QWidget drawingPage;
    QWidget sidePage;
    // Declared last because it takes pointers to both pages and the services of `fakes`: those
    // members are built before it and destroyed after it.
    PaintScreen screen{&drawingPage, &sidePage,
                          ScreenContext{[] { return 6; }, [] { return clWhite; }, fakes.services()}};
};

}  // namespace

// Each `_data` slot fills the table for the slot of the same name, which Qt Test runs once per
// row. Slots run in declaration order by default, so ownLookOutlivesADarkDesktop(), which swaps
// the application-wide style and palette, has no other test drawing after it.
class TestLegibility : public QObject {
    Q_OBJECT
private slots:
    void gaugeTextReadsOnItsBar_data();
    void gaugeTextReadsOnItsBar();
    void thumbStandsOutFromTrough_data();
    void thumbStandsOutFromTrough();
    void focusedSliderShowsAMark();
    void percentLabelsAreSharpWhiteOnBlack();
    void instructionsShowTheirFiveLines();
    void buttonCaptionsKeepMargins_data();
    void buttonCaptionsKeepMargins();
    void ownLookOutlivesADarkDesktop();
};

void TestLegibility::gaugeTextReadsOnItsBar_data()
{
    QTest::addColumn<TColor>("bar");
    QTest::addColumn<int>("value");
    const std::array<std::pair<const char*, TColor>, 6> bars = {{{"red", clRed},
                                                                 {"lime", clLime},
                                                                 {"blue", clBlue},
                                                                 {"cyan", clAqua},
                                                                 {"magenta", clFuchsia},
                                                                 {"yellow", clYellow}}};
    for (const auto& [name, colour] : bars) {
        // At 255 the bar fills the whole inside of the gauge, so the figures are measured on the
        // bar colour alone.
        QTest::addRow("%s, full", name) << colour << 255;
        // Half the figures over the bar, half over the white.
        QTest::addRow("%s, half", name) << colour << 128;
    }
}

// Sorts the inside pixels by the background expected at their column, then treats whatever differs
// from that background as ink. Bar and white are judged apart, since a text colour that reads on
// one may vanish on the other.
void TestLegibility::gaugeTextReadsOnItsBar()
{
    QFETCH(TColor, bar);
    QFETCH(int, value);
    TGauge gauge;
    gauge.resize(105, 16);
    gauge.SetForeColor(bar);
    gauge.SetProgress(value);
    const QImage shot = gauge.grab().toImage();
    // The gauge is 105 wide with a one-pixel border, which leaves 103 inner columns starting at 1.
    // For 128, 103 * 128 / 255 is 51 in integer division, so the bar covers columns 1 to 51 and
    // white begins at 52. For 255 the result is 104, past the last inner column.
    const int barEnd = 1 + 103 * value / 255;  // first column past the bar
    InkContrast onBar;
    InkContrast onWhite;
    for (int y = 1; y < 15; ++y)
        for (int x = 1; x < 104; ++x) {
            const TColor background = x < barEnd ? bar : clWhite;
            const TColor c = colourAt(shot, x, y);
            if (c != background)
                (x < barEnd ? onBar : onWhite).add(c, background);
        }
    QVERIFY(onBar.pixels > 0);
    QVERIFY2(onBar.best >= 4.5, qPrintable(QString::number(onBar.best)));
    // A full bar leaves no white column, so there is nothing to measure and the check is skipped
    // for those rows.
    if (onWhite.pixels > 0)
        QVERIFY2(onWhite.best >= 4.5, qPrintable(QString::number(onWhite.best)));
}

void TestLegibility::thumbStandsOutFromTrough_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("maximum");
    QTest::newRow("side page slider") << int(Qt::Vertical) << QSize(22, 139) << 255;
    QTest::newRow("paint page slider") << int(Qt::Vertical) << QSize(22, 121) << 254;
    QTest::newRow("gamma slider") << int(Qt::Horizontal) << QSize(129, 13) << 300;
}

// Compares one pixel at the centre of the thumb with one in the bare trough. Both positions come
// from the style's own geometry, so the test follows the style if it changes the size of the
// thumb.
void TestLegibility::thumbStandsOutFromTrough()
{
    QFETCH(int, orientation);
    QFETCH(QSize, size);
    QFETCH(int, maximum);
    Slider slider{Qt::Orientation(orientation)};
    slider.resize(size);
    slider.setRange(1, maximum);
    slider.setValue(1);  // the thumb at one end, the trough bare at the other
    // The style computes the thumb's rectangle from this option, not from the widget. Range,
    // position and page step must therefore match the slider, or the pixels would be sampled where
    // nothing was drawn.
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = option.sliderValue = slider.value();
    option.pageStep = slider.pageStep();
    option.singleStep = slider.singleStep();
    option.subControls = QStyle::SC_All;
    const QRect thumb = slider.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &slider);
    const QRect groove = slider.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, &slider);
    const QImage shot = slider.grab().toImage();
    // Two pixels in from the far end of the groove, on its middle line: away from the thumb, which
    // sits at the minimum, and off the groove's last edge.
    const QPoint bare = orientation == Qt::Vertical ? QPoint(groove.center().x(), groove.bottom() - 2)
                                                    : QPoint(groove.right() - 2, groove.center().y());
    // Guards the sampling itself: if the thumb reached this point, the ratio below would compare
    // the thumb with itself.
    QVERIFY(!thumb.contains(bare));
    const TColor trough = colourAt(shot, bare.x(), bare.y());
    const TColor thumbColour = colourAt(shot, thumb.center().x(), thumb.center().y());
    const double ratio = contrastRatio(thumbColour, trough);
    QVERIFY2(ratio >= 3.0, qPrintable(QString::number(ratio)));
    // The trough stands apart from the page around it.
    QVERIFY(trough != colourOf(QApplication::palette().color(QPalette::Window).rgb()));
}

// Draws the same slider without and with the focus and counts the pixels that change, so the test
// does not depend on how the mark looks, only on its extent.
void TestLegibility::focusedSliderShowsAMark()
{
    QWidget page;
    page.resize(60, 160);
    Slider slider(Qt::Vertical, &page);
    slider.setGeometry(10, 10, 22, 139);
    slider.setFocusPolicy(Qt::StrongFocus);
    page.show();
    page.activateWindow();
    // hasFocus() is true only in the active window, so the focus checks have to wait for
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(&page));
    slider.clearFocus();  // the window gave it the focus as its only tab stop
    const QImage unfocused = slider.grab().toImage();
    slider.setFocus();
    QVERIFY(slider.hasFocus());
    const QImage focused = slider.grab().toImage();
    int marked = 0;
    // Each comparison adds 0 or 1. The floor is 2 * (22 + 139) = 322, while a ring one pixel wide
    // around a 22 by 139 slider has 318 pixels, so the mark has to cover slightly more than such a
    // ring.
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            marked += focused.pixel(x, y) != unfocused.pixel(x, y);
    // A frame around the slider, not a pixel or two.
    QVERIFY2(marked >= 2 * (22 + 139), qPrintable(QString::number(marked)));
}

// Demands pure black or pure white at each pixel, so a single grey or tinted pixel from smoothed
// glyphs fails and reports its colour, place and text.
void TestLegibility::percentLabelsAreSharpWhiteOnBlack()
{
    QWidget page;
    for (const QString& text : {QStringLiteral("100%"), QStringLiteral("39%"), QStringLiteral("0%")}) {
        QLabel* label = makePercentLabel(&page, QStringLiteral("LblR"), QRect(0, 0, 22, 11));
        label->setText(text);
        const QImage shot = label->grab().toImage();
        int white = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const TColor c = colourAt(shot, x, y);
                QVERIFY2(c == clBlack || c == clWhite, qPrintable(QStringLiteral("%1 at %2,%3 in %4")
                                                                      .arg(c, 6, 16, QLatin1Char('0'))
                                                                      .arg(x)
                                                                      .arg(y)
                                                                      .arg(text)));
                white += c == clWhite;
            }
        // An all-black label would satisfy the colour check above, so some white is required as
        // proof that the text was drawn.
        QVERIFY(white >= 8);
        // Nothing of the text falls outside its fixed box.
        QVERIFY(label->fontMetrics().horizontalAdvance(text) <= 22);
    }
}

void TestLegibility::instructionsShowTheirFiveLines()
{
    PaintPage page;
    auto* memo = page.sidePage.findChild<Memo*>(QStringLiteral("Memo2"));
    QCOMPARE(memo->geometry(), QRect(7, 7, 137, 74));
    QVERIFY(!memo->verticalScrollBar()->isVisible());
    QVERIFY(!memo->horizontalScrollBar()->isVisible());
    QTextDocument* document = memo->document();
    QCOMPARE(document->blockCount(), 5);
    // The document keeps its margin on the left and on the right, so both are taken off the
    // viewport's width to get the space a line really has.
    const int room = memo->viewport()->width() - 2 * int(document->documentMargin());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // One layout line per block means that nothing wrapped. The width check that follows is
        // needed as well, because with wrapping off a line that is too long would still count as
        // one.
        QCOMPARE(block.layout()->lineCount(), 1);
        QVERIFY2(memo->fontMetrics().horizontalAdvance(block.text().trimmed()) <= room, qPrintable(block.text()));
    }
    QTextCursor end(document);
    end.movePosition(QTextCursor::End);
    // The caret rectangle at the end of the text stands for the last line's height: its bottom
    // inside the viewport means the fifth line is not cut off.
    QVERIFY(memo->cursorRect(end).bottom() < memo->viewport()->height());
    QCOMPARE(document->lastBlock().text(), QStringLiteral("3 - La déposer sur l'image"));
}

void TestLegibility::buttonCaptionsKeepMargins_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("BtnCharger") << "BtnCharger";
    QTest::newRow("BtnImporter, the longest caption") << "BtnImporter";
}

// Finds the plain face between the bevels first, then the leftmost and rightmost dark pixels of
// the caption within it, and requires three clear columns on each side.
void TestLegibility::buttonCaptionsKeepMargins()
{
    QFETCH(QString, name);
    PaintPage page;
    auto* button = page.sidePage.findChild<QPushButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->size(), QSize(143, 25));
    const QImage shot = button->grab().toImage();
    const int w = shot.width();
    const int h = shot.height();
    // The bevel: from each side, the columns that differ from the face
    // along a row above the caption.
    const int row = 3;
    // The middle of row 3 serves as the reference for the face colour, which holds as long as the
    // caption starts lower than that row.
    const TColor face = colourAt(shot, w / 2, row);
    int bevelLeft = 0;
    // Stops on the first column of plain face. The limit at the middle ends the scan even if no
    // column matches.
    while (bevelLeft < w / 2 && colourAt(shot, bevelLeft, row) != face)
        ++bevelLeft;
    int bevelRight = w - 1;
    while (bevelRight > w / 2 && colourAt(shot, bevelRight, row) != face)
        --bevelRight;
    // The caption's ink: dark pixels between the bevels.
    int inkLeft = w;
    // With no dark pixel found, inkLeft stays at the width and inkRight at -1, so the check that
    // inkRight exceeds inkLeft fails.
    int inkRight = -1;
    for (int y = row + 1; y < h - row - 1; ++y)
        for (int x = bevelLeft; x <= bevelRight; ++x)
            if (relativeLuminance(colourAt(shot, x, y)) < 0.5) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
    QVERIFY(inkRight > inkLeft);
    // With the face starting at column 2, ink may begin at column 5 at the earliest, leaving 2, 3
    // and 4 clear.
    QVERIFY2(inkLeft - bevelLeft >= 3, qPrintable(QStringLiteral("ink at %1, bevel to %2").arg(inkLeft).arg(bevelLeft)));
    QVERIFY2(bevelRight - inkRight >= 3,
             qPrintable(QStringLiteral("ink to %1, bevel from %2").arg(inkRight).arg(bevelRight)));
}

// Installs a foreign style and a dark palette first, then checks that applyProgramLook() replaces
// both, in the palette's roles and in the pixels of a real label.
void TestLegibility::ownLookOutlivesADarkDesktop()
{
    // A desktop's dark theme or QT_STYLE_OVERRIDE, met before the program's own look.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QPalette dark(QColor(0x20, 0x20, 0x20), QColor(0x30, 0x30, 0x30));
    // Near-black text on a near-black window: if this role survived beside a restored light
    // background, or the reverse, the mix would show up below.
    dark.setColor(QPalette::WindowText, QColor(0x10, 0x10, 0x10));
    QApplication::setPalette(dark);
    applyProgramLook(*qApp);
    QVERIFY(qobject_cast<ProgramStyle*>(QApplication::style()));
    const QPalette shown = QApplication::palette();
    QCOMPARE(shown.color(QPalette::Window), QColor(0xF0, 0xF0, 0xF0));
    QCOMPARE(shown.color(QPalette::Button), QColor(0xF0, 0xF0, 0xF0));
    for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        const double ratio = contrastRatio(colourOf(shown.color(text).rgb()), colourOf(shown.color(QPalette::Window).rgb()));
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
    }
    QLabel label(QStringLiteral("Correction Gamma"));
    const QImage shot = label.grab().toImage();
    // The label is measured against the literal 0xF0F0F0, not the palette, so a widget that paints
    // another background is caught too. The three equal bytes read the same in either channel
    // order.
    InkContrast ink;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (colourAt(shot, x, y) != 0xF0F0F0)
                ink.add(colourAt(shot, x, y), 0xF0F0F0);
    QVERIFY(ink.pixels > 0);
    QVERIFY(ink.best >= 4.5);
}

// Written out instead of using QTEST_MAIN so that prepareApplication() runs before the first
// widget is built and measured.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    prepareApplication(app);
    TestLegibility test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_legibility.moc"
