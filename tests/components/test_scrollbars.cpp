// The program's scroll bars, each of the screens' sizes in each state the
// pupil can bring about, drawn by the program's style and by Fusion under
// the same marks: not one device pixel apart, at the zoom PRISMELA_TEST_ZOOM
// names (1 unless told), the bar on a whole device pixel and half way.
#include "components/Memo.h"
#include "components/Slider.h"
#include "platform/ProgramLook.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QTest>

#include <cmath>
#include <memory>

using namespace prismela;

namespace {

// The one source of the scale: main hands it to Qt, initTestCase checks that Qt took it, and
// rendered sizes its pictures by it.
double zoom()
{
    return qEnvironmentVariableIsSet("PRISMELA_TEST_ZOOM") ? qgetenv("PRISMELA_TEST_ZOOM").toDouble() : 1;
}

// The bars of the screens: the colour sliders, the paint page's shorter
// ones, the chart's gamma, and the scroll bar of an explanation memo.
struct BarKind {
    // What sets a bar's geometry, in logical units: the range and the page step decide how long
    // the thumb is, the size how far it can travel.
    Qt::Orientation orientation;
    QSize size;
    int minimum;
    int maximum;
    int pageStep;
};

// Asks a real memo for the size rather than writing it down. The memo is shown first so that its
// layout has placed the bar. The style has a say in that size, so this must run after
// applyProgramLook; initTestCase comes before the tables are filled.
QSize memoBarSize()
{
    Memo memo;
    memo.setGeometry(13, 221, 128, 153);
    memo.show();
    return memo.verticalScrollBar()->size();
}

enum class Look { Normal, Hovered, Pressed, Focused, Disabled };

// Starts from the option the slider makes for its own paint and adds the marks of one state by
// hand, so no real pointer or focus is needed. The part matters only when hovered or pressed.
QStyleOptionSlider barOption(const Slider& slider, Look look, QStyle::SubControl part)
{
    QStyleOptionSlider bar = paintOption(&slider);
    switch (look) {
    case Look::Normal:
        break;
    case Look::Hovered:
        bar.state |= QStyle::State_MouseOver;
        bar.activeSubControls = part;
        break;
    case Look::Pressed:
        bar.state |= QStyle::State_Sunken;
        bar.activeSubControls = part;
        break;
    case Look::Focused:
        bar.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        break;
    case Look::Disabled:
        // Clearing the flag does not change the colours, which come from the palette's current
        // group, so that is switched as well.
        bar.state &= ~QStyle::State_Enabled;
        bar.palette.setCurrentColorGroup(QPalette::Disabled);
        break;
    }
    return bar;
}

QImage rendered(const QStyle& style, const QStyleOptionSlider& bar, const QWidget& widget, QPoint offset,
               QPainter::RenderHints hints)
{
    // Room for the offset, the bar and one unit more, then one device pixel for rounding. A bar of
    // 22 x 139 at (1, 1) takes 24 x 141, which at a zoom of 1.5 makes 36 x 212 and so a picture of
    // 37 x 213.
    const QSize logical = bar.rect.size() + QSize(offset.x(), offset.y()) + QSize(1, 1);
    QImage image((QSizeF(logical) * zoom()).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is made, so that it draws in logical units and the zoom is applied
    // for it.
    image.setDevicePixelRatio(zoom());
    image.fill(programPalette().color(QPalette::Window));
    QPainter painter(&image);
    // Comes before the clip, which is read in the painter's coordinates at that moment and so
    // moves with the bar.
    painter.translate(offset);
    painter.setRenderHints(hints);
    // As a widget's paint is, to the widget.
    painter.setClipRect(bar.rect);
    style.drawComplexControl(QStyle::CC_ScrollBar, &bar, &painter, &widget);
    return image;
}

// Gives an empty string when the pictures match, else the number of differing pixels and the first
// of them in hexadecimal. Both pictures must have the same size, as the loops follow the first one
// only.
QString firstDifference(const QImage& own, const QImage& fusion)
{
    int count = 0;
    QString first;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x)
            if (own.pixel(x, y) != fusion.pixel(x, y) && count++ == 0)
                first = QStringLiteral("(%1, %2): %3 against %4")
                            .arg(x)
                            .arg(y)
                            .arg(own.pixel(x, y), 8, 16)
                            .arg(fusion.pixel(x, y), 8, 16);
    return count ? QStringLiteral("%1 pixels differ, first at %2").arg(count).arg(first) : QString();
}

}  // namespace

// Lets a BarKind travel through the test table. It has to stand outside any namespace and before
// the first use of the type in a column.
Q_DECLARE_METATYPE(BarKind)

class TestScrollBars : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A scale that did not reach Qt, or one added by the screen, would have the bars drawn at
        // another zoom than the pictures are made for.
        QCOMPARE(qApp->devicePixelRatio(), zoom());
        applyProgramLook(*qApp);
    }

    void drawnAsFusionDraws_data()
    {
        QTest::addColumn<BarKind>("kind");
        QTest::addColumn<int>("look");
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("value");
        // In logical units: at a zoom of 1.5 an offset of 1 puts the bar at device pixel 1.5, half
        // way between two.
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<int>("hints");
        const QList<std::pair<const char*, BarKind>> kinds = {
            {"colour slider", {Qt::Vertical, QSize(22, 139), 1, 255, 1}},
            {"paint slider", {Qt::Vertical, QSize(22, 121), 1, 255, 1}},
            {"gamma", {Qt::Horizontal, QSize(129, 13), 1, 300, 10}},
            {"memo", {Qt::Vertical, memoBarSize(), 0, 40, 10}},
            {"memo with nothing to scroll", {Qt::Vertical, memoBarSize(), 0, 0, 10}},
        };
        const QList<std::tuple<const char*, Look, QStyle::SubControl>> looks = {
            {"normal", Look::Normal, QStyle::SC_None},
            {"over the first arrow", Look::Hovered, QStyle::SC_ScrollBarSubLine},
            {"over the second arrow", Look::Hovered, QStyle::SC_ScrollBarAddLine},
            {"over the thumb", Look::Hovered, QStyle::SC_ScrollBarSlider},
            {"over the trough", Look::Hovered, QStyle::SC_ScrollBarAddPage},
            {"first arrow pressed", Look::Pressed, QStyle::SC_ScrollBarSubLine},
            {"second arrow pressed", Look::Pressed, QStyle::SC_ScrollBarAddLine},
            {"thumb pressed", Look::Pressed, QStyle::SC_ScrollBarSlider},
            {"focused", Look::Focused, QStyle::SC_None},
            {"disabled", Look::Disabled, QStyle::SC_None},
        };
        // A widget's painter smooths pixmaps at a half step; a picture's need not.
        const QList<std::pair<const char*, QPainter::RenderHints>> hintSets = {
            {"plain painter", {}},
            {"smoothing painter", QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform},
        };
        for (const auto& [kindName, kind] : kinds) {
            // At each end, a step from it, and half way.
            QList<int> values;
            // A range of 1 to 255 gives 1, 2, 128, 254 and 255. The memo with nothing to scroll, 0
            // to 0, proposes 0, 1, 0, -1 and 0, of which the test below keeps a single 0.
            for (const int value : {kind.minimum, kind.minimum + 1, (kind.minimum + kind.maximum) / 2,
                                    kind.maximum - 1, kind.maximum})
                if (value >= kind.minimum && value <= kind.maximum && !values.contains(value))
                    values.append(value);
            for (const auto& [lookName, look, part] : looks)
                for (const int value : values) {
                    // Far into a window too, where a gradient may round
                    // otherwise: its big picture only for the plain look.
                    QList<QPoint> offsets = {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)};
                    if (look == Look::Normal)
                        offsets.append(QPoint(613, 417));
                    for (const QPoint offset : offsets)
                        for (const auto& [hintName, hints] : hintSets)
                            QTest::addRow("%s, %s, at %d, offset %d %d, %s", kindName, lookName, value, offset.x(),
                                          offset.y(), hintName)
                                << kind << int(look) << int(part) << value << offset << int(hints);
                }
        }
    }

    void drawnAsFusionDraws()
    {
        QFETCH(BarKind, kind);
        QFETCH(int, look);
        QFETCH(int, part);
        QFETCH(int, value);
        QFETCH(QPoint, offset);
        QFETCH(int, hints);
        Slider slider(kind.orientation);
        slider.resize(kind.size);
        // The range comes before the value, since a Qt slider pulls a value into the range it has
        // at that moment.
        slider.setRange(kind.minimum, kind.maximum);
        slider.setPageStep(kind.pageStep);
        slider.setValue(value);
        const QStyleOptionSlider bar = barOption(slider, Look(look), QStyle::SubControl(part));
        // Built once and kept for all rows, so it lasts from one paint to the next as the
        // application's style does.
        static const FusionScrollBars fusion;
        // Twice: once drawing the frame, once copying it.
        for (int paint = 0; paint < 2; ++paint) {
            const QImage own = rendered(*QApplication::style(), bar, slider, offset, QPainter::RenderHints(hints));
            const QImage reference = rendered(fusion, bar, slider, offset, QPainter::RenderHints(hints));
            // Comparing with an empty string, rather than the images themselves, puts the first
            // differing pixel into the failure message.
            QCOMPARE(firstDifference(own, reference), QString());
        }
    }

    // Through a widget's own paint, with the painter Qt gives it, a bar
    // placed on a whole point and on an odd one.
    void grabbedAsFusionDraws_data()
    {
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<int>("value");
        // At a zoom of 1.5 both corners have one coordinate on a whole device pixel and one half
        // way: (24, 23) falls on (36, 34.5) and (13, 8) on (19.5, 12).
        for (const int value : {1, 2, 128, 255})
            for (const QPoint corner : {QPoint(24, 23), QPoint(13, 8)}) {
                QTest::addRow("colour slider at %d, %d %d", value, corner.x(), corner.y())
                    << Qt::Vertical << QRect(corner, QSize(22, 139)) << value;
                QTest::addRow("gamma at %d, %d %d", value, corner.x(), corner.y())
                    << Qt::Horizontal << QRect(corner, QSize(129, 13)) << value;
            }
    }

    void grabbedAsFusionDraws()
    {
        QFETCH(Qt::Orientation, orientation);
        QFETCH(QRect, place);
        QFETCH(int, value);
        QWidget page;
        // bottomRight is the last pixel inside, so this leaves two free columns and rows past the
        // bar: at (24, 23), 22 x 139 ends at (45, 161) and the page is 48 x 164.
        page.resize(place.bottomRight().x() + 3, place.bottomRight().y() + 3);
        Slider slider(orientation, &page);
        slider.setGeometry(place);
        slider.setRange(1, 255);
        slider.setValue(value);
        page.show();
        const QImage own = page.grab().toImage();
        // setStyle does not take the style over, so it must outlive the slider; being static, it
        // does.
        static FusionScrollBars fusion;
        // Only the slider changes style between the two grabs; the page around it stays as it was,
        // so a difference comes from the bar.
        slider.setStyle(&fusion);
        QCOMPARE(firstDifference(own, page.grab().toImage()), QString());
    }
};

// Written out instead of using QTEST_MAIN because Qt reads the scale factor while the QApplication
// is being built, so the variable must be set before that.
int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", QByteArray::number(zoom()));
    QApplication app(argc, argv);
    TestScrollBars test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_scrollbars.moc"
