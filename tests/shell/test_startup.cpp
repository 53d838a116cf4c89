/*
 * Checks the program's start through StartUp, with the display depth, clock, message loop and
 * message boxes replaced by fakes. Two table-driven tests call depthAccepted and waitBanner on
 * their own; two others run the whole of StartUp::run, once refused and once through to the main
 * window. A last one looks at the language, fonts and icon that prepareApplication sets. One
 * FakeServices, made in main, is shared by all tests, so init resets its messages and errors
 * before each row and cleanup fails the row if an error was recorded.
 */
#include "shell/StartUp.h"

#include "output/TFrmImprime.h"
#include "output/TFrmPatience.h"
#include "platform/Application.h"
#include "shell/TForm1.h"
#include "shell/TFrmSplash.h"
#include "tests/FakeServices.h"

#include <QDialogButtonBox>
#include <algorithm>
#include <QPushButton>
#include <QtTest>

using namespace prismela;
using namespace prismela::test;

namespace {

// How many windows of a kind exist: the print forms have no global.
template <typename Form>
int formsOf()
{
    // topLevelWidgets lists hidden windows too, so a form that was created but never shown still
    // counts.
    const QWidgetList windows = QApplication::topLevelWidgets();
    return int(std::count_if(windows.begin(), windows.end(), [](QWidget* w) { return qobject_cast<Form*>(w); }));
}

}  // namespace

class TestStartUp : public QObject {
    Q_OBJECT
public:
    explicit TestStartUp(FakeServices& fakes) : m_fakes(fakes) {}

private slots:
    void init();
    void cleanup();

    void depth_data();
    void depth();
    void bannerWait_data();
    void bannerWait();
    void refusalCreatesNothing();
    void bannerThenMainWindow();
    void frenchDialogsAndFonts();

private:
    // Not owned: main declares the fakes before the test object, so they outlive it.
    FakeServices& m_fakes;
};

void TestStartUp::init()
{
    m_fakes.messages = FakeMessageBox();
    m_fakes.errors.texts.clear();
}

void TestStartUp::cleanup()
{
    QVERIFY2(m_fakes.errors.texts.isEmpty(), qPrintable(m_fakes.errors.texts.join('\n')));
}

void TestStartUp::depth_data()
{
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<bool>("accepted");
    // A depth of 0 passes although it is below the limit; otherwise the limit lies between 15 and
    // 16.
    QTest::newRow("no answer counts as 16") << 0 << true;
    QTest::newRow("8") << 8 << false;
    QTest::newRow("15") << 15 << false;
    QTest::newRow("16") << 16 << true;
    QTest::newRow("24") << 24 << true;
    QTest::newRow("32") << 32 << true;
}

void TestStartUp::depth()
{
    QFETCH(int, bitsPerPixel);
    QFETCH(bool, accepted);
    QCOMPARE(depthAccepted(bitsPerPixel), accepted);
}

void TestStartUp::bannerWait_data()
{
    QTest::addColumn<quint32>("start");
    QTest::addColumn<quint32>("creation");  // ms already gone when the wait begins
    QTest::addColumn<quint32>("step");      // ms each pass takes
    QTest::addColumn<int>("passes");
    QTest::newRow("plain") << 1000u << 0u << 100u << 40;
    // The counter passes zero during the third step: 0xFFFFFF00 + 300 is 44. Elapsed time must
    // therefore come from an unsigned difference, not from comparing the counter with an end time.
    QTest::newRow("the counter wraps during the wait") << 0xFFFFFF00u << 0u << 100u << 40;
    // 0xFFFFFFF0 + 3000 wraps to 2984 before the wait begins. The difference is still 3000, which
    // leaves 1000 ms, or 10 passes of 100.
    QTest::newRow("the counter wraps during the creation") << 0xFFFFFFF0u << 3000u << 100u << 10;
    // At 3950 ms one pass is still due; it ends at 4050, beyond the 4000 ms of the banner, and no
    // second one follows.
    QTest::newRow("slow creation shortens the wait") << 1000u << 3950u << 100u << 1;
    QTest::newRow("creation took the whole banner") << 1000u << 4000u << 100u << 0;
    QTest::newRow("creation took longer") << 1000u << 5000u << 100u << 0;
}

void TestStartUp::bannerWait()
{
    QFETCH(quint32, start);
    QFETCH(quint32, creation);
    QFETCH(quint32, step);
    QFETCH(int, passes);
    m_fakes.ticks.now = start + creation;
    int done = 0;
    // The callback moves the clock itself, so no real time passes and the number of calls depends
    // on the row alone.
    waitBanner(m_fakes.ticks, start, [&] {
        ++done;
        m_fakes.ticks.now += step;
    });
    QCOMPARE(done, passes);
}

void TestStartUp::refusalCreatesNothing()
{
    StartUp startUp(m_fakes.services());
    startUp.displayDepth = [] { return 8; };
    bool looped = false;
    // Stands in for the event loop, which would otherwise block, and records whether the start got
    // that far.
    startUp.messageLoop = [&looped] {
        looped = true;
        return 0;
    };
    // A refusal also returns 0, so the result alone does not tell it from a normal end; the
    // message and the loop flag do.
    QCOMPARE(startUp.run(), 0);
    QCOMPARE(m_fakes.messages.texts, QStringList{"Ce programme nécessite un mode couleurs 16 bits au minimun."});
    // No title yet: the refusal comes before the application has one.
    QCOMPARE(m_fakes.messages.titles, QStringList{QString()});
    QVERIFY(!looped);
    QCOMPARE(Form1, nullptr);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The banner stays, under the wait cursor and holding the mouse, while the
// main window waits hidden; then it is gone and the main window shows.
void TestStartUp::bannerThenMainWindow()
{
    m_fakes.ticks.now = 0xFFFFF000u;
    StartUp startUp(m_fakes.services());
    startUp.displayDepth = [] { return 24; };
    int passes = 0;
    startUp.bannerPass = [&] {
        ++passes;
        QVERIFY(FrmSplash && FrmSplash->isVisible());
        QCOMPARE(QWidget::mouseGrabber(), FrmSplash);
        QVERIFY(QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
        QVERIFY(Form1 && !Form1->isVisible());
        QCOMPARE(formsOf<TFrmPatience>(), 1);
        QCOMPARE(formsOf<TFrmImprime>(), 1);
        // The banner's time goes by only here, half a second a pass.
        m_fakes.ticks.now += 500;
    };
    bool looped = false;
    startUp.messageLoop = [this, &looped] {
        looped = true;
        // A failing QVERIFY or QCOMPARE returns without a value, which a lambda returning int
        // cannot do, so the checks sit in an inner void lambda.
        [this] {
            QCOMPARE(FrmSplash, nullptr);
            QCOMPARE(QWidget::mouseGrabber(), nullptr);
            QCOMPARE(QApplication::overrideCursor(), nullptr);
            QVERIFY(Form1 && Form1->isVisible());
            QCOMPARE(Form1->windowTitle(), QStringLiteral("Prismela"));
            QCOMPARE(m_fakes.messages.title(), QStringLiteral("Prismela"));
            // Qt would add its display name to every other caption.
            QVERIFY(QApplication::applicationDisplayName() != QStringLiteral("Prismela"));
        }();
        return 0;
    };
    QCOMPARE(startUp.run(), 0);
    QVERIFY(looped);
    // 8 passes of 500 ms make the same 4000 ms as in the bannerWait rows.
    QCOMPARE(passes, 8);
    QVERIFY(m_fakes.messages.texts.isEmpty());
    // run destroys the main window and the print forms before it returns, so nothing is left for
    // the next test.
    QCOMPARE(Form1, nullptr);
    QCOMPARE(formsOf<TFrmImprime>(), 0);
    QCOMPARE(formsOf<TFrmPatience>(), 0);
}

void TestStartUp::frenchDialogsAndFonts()
{
    // Called directly, so this test also works when it is run alone. It must come before the box,
    // whose buttons get their texts as they are made.
    prepareApplication(*qApp);
    QDialogButtonBox box(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuler"));
    QCOMPARE(box.button(QDialogButtonBox::Open)->text(), QStringLiteral("Ouvrir"));
    // The substitute must fit the layout made for the original face: the
    // widest percentage in its 22-pixel label.
    QFont small(QStringLiteral("Small Fonts"));
    // A size in pixels keeps the measured width independent of the screen's resolution.
    small.setPixelSize(9);
    QVERIFY(QFontMetrics(small).horizontalAdvance(QStringLiteral("100%")) <= 22);
    // Without a substitution QFont::substitute returns the name it was given, so a missing entry
    // fails here as "arial".
    QCOMPARE(QFont::substitute("Arial").toLower(), QStringLiteral("liberation sans"));
    QCOMPARE(QFont::substitute("Times New Roman").toLower(), QStringLiteral("liberation serif"));
    QVERIFY(!QApplication::windowIcon().isNull());
}

// A main of its own instead of QTEST_MAIN, because Application takes the fake error sink.
int main(int argc, char** argv)
{
    FakeServices fakes;
    Application app(argc, argv, fakes.errors);
    TestStartUp test(fakes);
    return QTest::qExec(&test, argc, argv);
}

#include "test_startup.moc"
