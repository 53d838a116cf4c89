// The keyboard's focus as a pupil sees it: every control that Tab reaches,
// on every screen, in the about box and in the print forms, is framed by a
// line at least two pixels thick that stands out at least 3:1 from the
// pixels beside it; nothing of it is left once the focus has gone, and a
// pupil using the mouse sees every pixel as before.
#include "components/FocusMarks.h"
#include "output/TFrmImprime.h"
#include "output/TFrmPatience.h"
#include "platform/Application.h"
#include "shell/StartUp.h"
#include "shell/TForm1.h"
#include "shell/TFrmSplash.h"
#include "tests/FakeServices.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <cmath>
#include <vector>
#include <memory>

using namespace prismela;
using namespace prismela::test;

namespace {

double luminance(QRgb c)
{
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Along one line of pixels crossing a side of the control from outside in,
// the thickest run of one colour that the mark painted (some of its pixels
// changed; others may have had that colour already) and that stands out at
// least 3:1 from the pixels on both sides of it.
struct Band {
    int thickness = 0;
    double contrast = 0;
};

Band markAcross(const QImage& focused, const QImage& unfocused, QPoint from, QPoint step, int length)
{
    std::vector<QPoint> line;
    for (int i = 0; i < length; ++i)
        if (focused.rect().contains(from + i * step))
            line.push_back(from + i * step);
    Band best;
    for (std::size_t start = 0; start < line.size();) {
        const QRgb colour = focused.pixel(line[start]);
        std::size_t end = start;
        bool painted = false;
        while (end < line.size() && focused.pixel(line[end]) == colour) {
            painted = painted || focused.pixel(line[end]) != unfocused.pixel(line[end]);
            ++end;
        }
        if (painted && start > 0 && end < line.size()) {
            const double least = std::min(contrast(colour, focused.pixel(line[start - 1])),
                                          contrast(colour, focused.pixel(line[end])));
            if (least >= 3 && int(end - start) > best.thickness)
                best = {int(end - start), least};
        }
        start = end;
    }
    return best;
}

QImage grabOf(QWidget* window)
{
    QApplication::processEvents();
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The widgets that Tab stops at in the window, in their order, each once.
QList<QWidget*> tabStops(QWidget* window)
{
    QList<QWidget*> stops;
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (!now || stops.contains(now))
            break;
        stops << now;
    }
    return stops;
}

}  // namespace

class TestFocusMarks : public QObject {
    Q_OBJECT
public:
    explicit TestFocusMarks(FakeServices& fakes) : m_fakes(fakes) {}

private slots:
    void initTestCase() { prepareApplication(*qApp); }

    void everyTabStopIsFramed_data();
    void everyTabStopIsFramed();
    void aMouseUserSeesEveryPixelAsBefore();

private:
    FakeServices& m_fakes;
};

void TestFocusMarks::everyTabStopIsFramed_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("stops");
    // Screen by screen: the drawing panel or picture, the memo, the
    // sliders, the check box, the radio buttons and push buttons.
    QTest::newRow("discs") << "main" << int(ecAdditif) << 6;
    QTest::newRow("additive picture") << "main" << int(ecPlageAdd) << 5;
    QTest::newRow("phosphors") << "main" << int(ecLumino) << 5;
    QTest::newRow("inks") << "main" << int(ecSoustractif) << 6;
    QTest::newRow("subtractive picture") << "main" << int(ecPlageSous) << 5;
    QTest::newRow("paint") << "main" << int(ecPeindre) << 8;
    QTest::newRow("chart") << "main" << int(ecNuancier) << 2;
    QTest::newRow("about box") << "about" << 0 << 1;
    QTest::newRow("print size") << "size" << 0 << 3;
    QTest::newRow("print notice, nothing to focus") << "notice" << 0 << 0;
}

void TestFocusMarks::everyTabStopIsFramed()
{
    QFETCH(QString, form);
    QFETCH(int, code);
    QFETCH(int, stops);
    std::unique_ptr<QWidget> window;
    if (form == QLatin1String("main")) {
        auto* main = new TForm1(m_fakes.services());
        window.reset(main);
        main->show();
        qobject_cast<QAbstractButton*>(main->ScreenButtons->button(code))->click();
    } else if (form == QLatin1String("about")) {
        window = std::make_unique<TFrmSplash>();
    } else if (form == QLatin1String("size")) {
        window = std::make_unique<TFrmImprime>();
    } else {
        window = std::make_unique<TFrmPatience>();
    }
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    const QList<QWidget*> reached = tabStops(window.get());
    QStringList names;
    for (QWidget* w : reached)
        names << w->objectName() + QLatin1Char(' ') + w->metaObject()->className();
    QVERIFY2(reached.size() == stops, qPrintable(names.join(QStringLiteral(", "))));

    for (QWidget* control : reached) {
        const QString name = control->objectName() + QLatin1Char(' ') + control->metaObject()->className();
        control->clearFocus();
        const QImage before = grabOf(window.get());
        control->setFocus(Qt::TabFocusReason);
        QVERIFY(FocusMarks::instance().showsOn(control));
        const QImage focused = grabOf(window.get());
        const QRect box(control->mapTo(window.get(), QPoint(0, 0)), control->size());
        const int reach = FocusMarks::kFrameWidth + 2;
        // Across each side at its middle, from just outside the frame inwards.
        const struct {
            QPoint from;
            QPoint step;
        } sides[] = {
            {{box.left() - reach, box.center().y()}, {1, 0}},
            {{box.right() + reach, box.center().y()}, {-1, 0}},
            {{box.center().x(), box.top() - reach}, {0, 1}},
            {{box.center().x(), box.bottom() + reach}, {0, -1}},
        };
        for (const auto& side : sides) {
            const Band band = markAcross(focused, before, side.from, side.step, 2 * reach + 1);
            QVERIFY2(band.thickness >= 2, qPrintable(QStringLiteral("%1: a mark of %2 px across a side")
                                                         .arg(name)
                                                         .arg(band.thickness)));
            QVERIFY2(band.contrast >= 3, qPrintable(name));
        }
        control->clearFocus();
        QVERIFY2(grabOf(window.get()) == before, qPrintable(name + QStringLiteral(": a mark stayed")));
    }
}

void TestFocusMarks::aMouseUserSeesEveryPixelAsBefore()
{
    TForm1 main(m_fakes.services());
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // A click on the discs, on the paint picture and on the chart gives them
    // the focus, and no mark: the window shows what the pictures hold.
    QTest::mouseClick(main.Panel2, Qt::LeftButton, {}, QPoint(5, 5));
    for (int code : {int(ecAdditif), int(ecPeindre), int(ecNuancier)}) {
        qobject_cast<QAbstractButton*>(main.ScreenButtons->button(code))->click();
        QWidget* drawing = main.NB->currentWidget()->findChildren<QWidget*>().constFirst();
        const QImage before = grabOf(&main);
        QTest::mouseClick(drawing, Qt::LeftButton, {}, QPoint(1, drawing->height() - 1));
        QVERIFY(drawing->hasFocus());
        QVERIFY(!FocusMarks::instance().showsOn(drawing));
        QVERIFY2(grabOf(&main) == before, qPrintable(drawing->objectName()));
    }
}

int main(int argc, char** argv)
{
    FakeServices fakes;
    Application app(argc, argv, fakes.errors);
    TestFocusMarks test(fakes);
    return QTest::qExec(&test, argc, argv);
}

#include "test_focusmarks.moc"
