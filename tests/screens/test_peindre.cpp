/*
 * Exercises the paint screen through its mouse handlers, sliders, buttons and keys, and judges it
 * by drawing pixels, slider positions, current pot, stored path, and messages or raised errors.
 * `initTestCase` writes a one-bit drawing of a square and installs a fake file dialog that returns
 * whatever `dialogAnswer` holds at that moment. `init` rebuilds both screens for each test, loads
 * the square and then enters the paint screen, in that order. A test of loading writes its file,
 * sets `dialogAnswer` and triggers the load. The temporary folder lives for the whole run, so
 * files left there outlast the test that wrote them.
 */
#include "components/Memo.h"
#include "core/Bmp.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "screens/ChartScreen.h"
#include "screens/PaintScreen.h"
#include "tests/FakeServices.h"
#include "tests/PaintPage.h"
#include "tests/PaintedRegion.h"
#include "tests/PngWriter.h"
#include "tests/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QBuffer>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace prismela;
using test::withPngSize;

namespace {

using Positions = std::array<int, 3>;
}  // namespace
// The macro specialises a Qt template and has to stand at global scope, so the unnamed namespace
// is closed around it. It lets a data column carry a Picture.
Q_DECLARE_METATYPE(prismela::Picture)
namespace {

// The order fixes the palette of the one-bit files: index 0 is black, index 1 white.
constexpr std::array<TColor, 2> kBlackAndWhite = {clBlack, clWhite};

using test::squareDrawing;
constexpr QPoint kInsideTheSquare{test::kInsideTheSquare.x, test::kInsideTheSquare.y};

QByteArray bytesOf(const std::vector<std::uint8_t>& v)
{
    // The bytes are copied, so the vector may be a temporary, as it is in `monochromeFile`.
    return QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size()));
}

QByteArray monochromeFile(const Picture& p = squareDrawing())
{
    return bytesOf(encodeBmp(p, 1, kBlackAndWhite));
}

// A bitmap file with one header field overwritten, little-endian.
QByteArray withField(QByteArray bytes, int offset, qint64 value, int size)
{
    // Lowest byte first: 100000 is 0x186A0, so four bytes from the offset become A0 86 01 00. The
    // array is taken by value and the caller's file stays intact, which lets several bad files be
    // derived from one good one.
    for (int i = 0; i < size; ++i)
        bytes[offset + i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

// The sliders of a light in the chosen system: in inks, each its complement.
Positions shownIn(int system, Positions light)
{
    // System 1 shows inks: light {160, 254, 160} appears as {95, 1, 95}. The same formula turns
    // inks back into light.
    return system == 1 ? Positions{255 - light[0], 255 - light[1], 255 - light[2]} : light;
}

MouseEvent mouseAt(int x, int y)
{
    MouseEvent m;
    m.button = Qt::LeftButton;
    m.x = x;
    m.y = y;
    return m;
}

// Names that are not regular files, and one regular file too large to read.
enum class Special { Pipe, Socket, Folder, DevZero, DevNull, Oversized };

// A unix socket bound to a name, for as long as it lives.
class BoundSocket {
public:
    explicit BoundSocket(const QString& path) : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // sun_path is a short fixed array; qstrncpy cuts a longer name to fit and still ends it
        // with a zero.
        qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
        // A constructor cannot return the failure, so it is kept for the test to check through
        // `bound`.
        m_bound = ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    // Closing the descriptor leaves the socket's name in the folder; the test removes that
    // separately.
    ~BoundSocket() { ::close(m_fd); }
    // A copy would close the same descriptor a second time.
    BoundSocket(const BoundSocket&) = delete;
    BoundSocket& operator=(const BoundSocket&) = delete;
    bool bound() const { return m_bound; }

private:
    int m_fd;
    bool m_bound = false;
};

// Should the program open the pipe and wait on it, a writer comes after a
// while and leaves at once, so that the wait ends and the test fails
// instead of hanging the suite.
class PipeWatchdog {
public:
    // The thread starts in the last initialiser and begins its five-second wait at once, so the
    // watchdog belongs just before the action it guards.
    explicit PipeWatchdog(const QString& pipe) : m_pipe(QFile::encodeName(pipe)), m_thread([this] { watch(); }) {}
    ~PipeWatchdog()
    {
        {
            // Set under the lock: otherwise the flag could change between the thread's check and
            // its sleep, and the notification would be lost until the next timeout.
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        // The thread uses this object's members, so it must end before they are destroyed.
        m_thread.join();
    }
    PipeWatchdog(const PipeWatchdog&) = delete;
    PipeWatchdog& operator=(const PipeWatchdog&) = delete;
    // Whether a reader was found waiting on the pipe.
    bool hadToFreeAReader() const { return m_freed; }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        // wait_for gives back the predicate, so true means the test finished in time and the pipe
        // was not touched.
        if (m_wake.wait_for(lock, std::chrono::seconds(5), [this] { return m_done; }))
            return;
        // Opening a pipe to write without waiting succeeds only while someone reads it.
        while (!m_wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_done; })) {
            // With O_NONBLOCK, opening for writing fails at once when no reader is there. A
            // success releases a reader blocked in its own open, and closing right away gives it
            // end of file.
            if (const int fd = ::open(m_pipe.constData(), O_WRONLY | O_NONBLOCK); fd >= 0) {
                ::close(fd);
                // The loop goes on until destruction, since the program might open the pipe again.
                m_freed = true;
            }
        }
    }

    QByteArray m_pipe;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    // Atomic because the test reads it without the mutex while the thread may still be running.
    std::atomic<bool> m_freed = false;
    // Must stay the last member: members are built in declaration order, and the thread uses the
    // mutex, the condition and the flags from its first moment.
    std::thread m_thread;
};

QString errorOf(const std::function<void()>& handler)
{
    // Other exception types pass through. An empty result means that no platform error was raised,
    // which then fails a search for a non-empty reason.
    try {
        handler();
    } catch (const EPlatformError& e) {
        return e.message();
    }
    return {};
}


QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    // The buffer writes straight into `bytes`, so the image is encoded without touching the disk.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage imageOfDrawing(const Picture& p)
{
    QImage image(p.width(), p.height(), QImage::Format_RGB32);
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            // Converted channel by channel, so the two colour types need not pack their bytes
            // alike.
            const TColor c = p.pixel(x, y);
            image.setPixel(x, y, qRgb(redOf(c), greenOf(c), blueOf(c)));
        }
    return image;
}

// The square drawn as a drawing program would: grey edges that fall on
// either side of half, on a background that is `paper`.
QImage antiAliasedSquare(QRgb paper)
{
    // The format has an alpha channel so that `paper` may be fully transparent.
    QImage image(60, 40, QImage::Format_ARGB32);
    image.fill(paper);
    for (int i = 10; i <= 30; ++i) {
        // The ring through 10 and 30 is dark and falls to black; the ring just outside it is light
        // and falls to white. The channels differ by up to 6, so near-greys have to be accepted as
        // grey.
        for (const QPoint p : {QPoint(i, 10), QPoint(i, 30), QPoint(10, i), QPoint(30, i)})
            image.setPixel(p, qRgb(90, 96, 92));
        for (const QPoint p : {QPoint(i, 9), QPoint(9, i), QPoint(i, 31), QPoint(31, i)})
            image.setPixel(p, qRgb(200, 200, 204));
    }
    return image;
}
Picture thresholdedSquare()
{
    Picture p(60, 40, clWhite);
    Canvas c(p);
    c.brush.setStyle(BrushStyle::Clear);
    // Right and bottom are exclusive, so 31 draws the outline through 10 and 30, matching the dark
    // ring above. The clear brush keeps the inside white.
    c.Rectangle(10, 10, 31, 31);
    return p;
}

}  // namespace

class TestPeindre : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString drawingPath;
    test::FakeServices fakes;
    // An alias into `fakes`, which must therefore stay declared above it.
    QStringList& messages = fakes.messages.texts;
    // Read when the dialog is opened, not when it is installed. Empty stands for a cancelled
    // dialog, and is what `init` leaves.
    QString dialogAnswer;
    // What the screen last asked of the dialog, kept for the loading test to compare.
    QString dialogDirectory;
    QString dialogFilter;

    // Each test starts on a fresh screen built from the square drawing and
    // entered in the additive system; the chart lives on its own pages.
    std::unique_ptr<QWidget> pages;
    QPushButton* button(const char* name) const { return pages->findChild<QPushButton*>(QString::fromLatin1(name)); }
    Memo* instructionsMemo() const { return pages->findChild<Memo*>(QStringLiteral("Memo2")); }
    // The paint screen reads its colour through a callback, so the chart is declared first and
    // outlives that screen.
    std::unique_ptr<ChartScreen> chart;
    std::unique_ptr<PaintScreen> screen;

    QString write(const QString& name, const QByteArray& bytes) { return test::writeFile(dir.filePath(name), bytes); }

    // A reference to the live drawing. Tests that compare before and after take a copy by
    // declaring a plain Picture.
    const Picture& picture() { return screen->image()->picture(); }
    TColor pixel(int x, int y) { return picture().pixel(x, y); }
    TColor pixel(QPoint p) { return pixel(p.x(), p.y()); }
    Positions sliders() const
    {
        return {screen->sliders().position(0), screen->sliders().position(1), screen->sliders().position(2)};
    }
    QStringList labels() const
    {
        return {screen->sliders().label(0)->text(), screen->sliders().label(1)->text(), screen->sliders().label(2)->text()};
    }
    // Pots are numbered from 1. The seed pixel lies in the pot's paint, so its colour is the pot's
    // colour.
    TColor seedOf(int pot) { return pixel(PaintScreen::potSeed(pot).x, PaintScreen::potSeed(pot).y); }

    // The finger band holds the hand at `column` and nothing else.
    void verifyFingerAt(int column)
    {
        // QFAIL leaves this helper, not the test that called it: the failure is recorded and the
        // test goes on.
        if (const auto fault = test::fingerBandFault(picture(), Resources::bitmap(QStringLiteral("doigt")), column))
            QFAIL(qPrintable(QStringLiteral("band pixel (%1, %2)").arg(fault->x).arg(fault->y)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        drawingPath = write(QStringLiteral("square.bmp"), monochromeFile());
        // A shape that the cursor test can tell from the ordinary arrow.
        fakes.cursors.install(7, QCursor(Qt::CrossCursor));
        fakes.files.openAnswer = [this](const QString& directory, const QString& filter) {
            dialogDirectory = directory;
            dialogFilter = filter;
            return dialogAnswer;
        };
    }

    void init()
    {
        messages.clear();
        dialogAnswer.clear();
        pages = std::make_unique<QWidget>();
        auto* drawingPage = new QWidget(pages.get());
        drawingPage->resize(480, 385);
        auto* sidePage = new QWidget(pages.get());
        // The chart's pages are children of `pages` like the others, so one reset frees the
        // widgets of both screens.
        chart = std::make_unique<ChartScreen>(new QWidget(pages.get()), new QWidget(pages.get()));
        chart->InitNuancier();
        // The context says which screen is current, where an import takes its colour, and which
        // services to use. The colour is asked for at call time, so a chart click made later in a
        // test counts.
        screen = std::make_unique<PaintScreen>(
            drawingPage, sidePage,
            ScreenContext{[] { return int(ecPeindre); }, [this] { return chart->chosenColour(); }, fakes.services()});
        // Entering the screen brings the sliders in line with the current pot, so it follows the
        // load.
        screen->startFrom(drawingPath);
        screen->SBPeindreClick();
    }

    void cleanup()
    {
        // Screens go before the widgets they were built on, and the paint screen before the chart
        // that its callback reads.
        screen.reset();
        chart.reset();
        pages.reset();
    }

    void potOneInBothSystems_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<Positions>("positions");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("additive") << 0 << Positions{254, 1, 1} << QStringList{"100%", "0%", "0%"};
        QTest::newRow("subtractive") << 1 << Positions{1, 254, 254} << QStringList{"0%", "100%", "100%"};
    }
    void potOneInBothSystems()
    {
        QFETCH(int, system);
        QFETCH(Positions, positions);
        QFETCH(QStringList, texts);
        screen->setSystemIndex(system);
        // Entered again after the switch, so the sliders are set from the pot itself in the new
        // system.
        screen->SBPeindreClick();
        QCOMPARE(sliders(), positions);
        QCOMPARE(labels(), texts);
        // Sliders stop short of 0 and 255: the paint is never pure.
        screen->ImageAPeindreMouseDown(mouseAt(kInsideTheSquare.x(), kInsideTheSquare.y()));
        QCOMPARE(pixel(kInsideTheSquare), rgb(254, 1, 1));
        // The fill must reach (53,53), the first pixel inside the outline at 52, leave the outline
        // black and not leak out to (20,20). The paint is the same light in both systems.
        QCOMPARE(pixel(53, 53), rgb(254, 1, 1));
        QCOMPARE(pixel(52, 52), clBlack);
        QCOMPARE(pixel(20, 20), clWhite);
    }

    // A pick reads the click's own column on the seed row: the gap before a
    // pot, its wall, or its paint.
    void pickReadsTheClickedColumn_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("pot");
        QTest::addColumn<int>("x");
        QTest::addColumn<Positions>("positions");
        for (int system : {0, 1}) {
            const char* name = system == 1 ? "subtractive" : "additive";
            // Rows are written in light; `shownIn` turns them into the slider positions expected
            // in the system.
            auto row = [&](int pot, int x, Positions light, const char* what) {
                QTest::addRow("%s pot %d x %d %s", name, pot, x, what) << system << pot << x << shownIn(system, light);
            };
            // Pot p answers to columns 35p - 4 to 35p + 24: 31 to 59 for pot 1, 416 to 444 for pot
            // 12. The first column is the white gap, the second the black wall, and paint begins
            // at the third. The sliders show white as 254 and black as 1.
            for (int pot : {1, 12}) {
                const Positions paint = pot == 1 ? Positions{254, 1, 1} : Positions{160, 254, 160};
                row(pot, 35 * pot - 4, {254, 254, 254}, "gap");
                row(pot, 35 * pot - 3, {1, 1, 1}, "wall");
                row(pot, 35 * pot - 2, paint, "paint");
                row(pot, 35 * pot + 24, paint, "paint");
            }
        }
    }
    void pickReadsTheClickedColumn()
    {
        QFETCH(int, system);
        QFETCH(int, pot);
        QFETCH(int, x);
        QFETCH(Positions, positions);
        screen->setSystemIndex(system);
        screen->ImageAPeindreMouseDown(mouseAt(x, 300));
        QCOMPARE(screen->currentPot(), pot);
        QCOMPARE(sliders(), positions);
        // The finger goes to the clicked column, not to the middle of the pot.
        verifyFingerAt(x);
        // The system's own view of the pot comes back on entering the screen.
        screen->SBPeindreClick();
        const Positions paint = pot == 1 ? Positions{254, 1, 1} : Positions{160, 254, 160};
        // After a pick on the gap or the wall the sliders showed that colour; entering reads the
        // pot's own paint instead.
        QCOMPARE(sliders(), shownIn(system, paint));
    }

    void deadZonesChangeNothing_data()
    {
        QTest::addColumn<QPoint>("click");
        // Pot 1 ends at column 59 and pot 2 begins at 66, so 60 and 65 are the two edges of the
        // dead strip between them; 30 and 445 lie one column beyond the outer pots.
        QTest::newRow("left of pot 1") << QPoint(30, 300);
        QTest::newRow("after pot 1's range") << QPoint(60, 300);
        QTest::newRow("before pot 2's range") << QPoint(65, 370);
        QTest::newRow("right of pot 12") << QPoint(445, 300);
        QTest::newRow("right edge") << QPoint(479, 330);
        QTest::newRow("left margin") << QPoint(1, 100);
        QTest::newRow("frame's right column") << QPoint(478, 100);
        QTest::newRow("top margin") << QPoint(100, 1);
    }
    void deadZonesChangeNothing()
    {
        QFETCH(QPoint, click);
        // Not the starting pot 1, so that a click which falls back to pot 1 is noticed.
        screen->ImageAPeindreMouseDown(mouseAt(150, 300));  // pot 4, white
        const Picture before = picture();
        const Positions positions = sliders();
        screen->ImageAPeindreMouseDown(mouseAt(click.x(), click.y()));
        QCOMPARE(screen->currentPot(), 4);
        QCOMPARE(sliders(), positions);
        QVERIFY(picture() == before);
    }

    void brushCursorOverThePaintingAreaOnly_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<Qt::CursorShape>("shape");
        QTest::newRow("top") << 0 << Qt::CrossCursor;
        // The brush stops one row above the end of the painting area: 286 still belongs to the
        // drawing but shows the arrow.
        QTest::newRow("last brush row") << 285 << Qt::CrossCursor;
        QTest::newRow("last painting row") << 286 << Qt::ArrowCursor;
        QTest::newRow("pots") << 300 << Qt::ArrowCursor;
    }
    void brushCursorOverThePaintingAreaOnly()
    {
        QFETCH(int, y);
        QFETCH(Qt::CursorShape, shape);
        screen->ImageAPeindreMouseMove(mouseAt(100, y));
        QCOMPARE(screen->image()->cursor().shape(), shape);
    }

    void sliderRecoloursTheCurrentPotOnly()
    {
        screen->ImageAPeindreMouseDown(mouseAt(150, 300));  // pot 4, white
        const Picture before = picture();
        // Moving one slider pours the three positions into the pot. It held 255 white, so red and
        // blue drop to 254 along with the green's 100.
        screen->sliders().slider(1)->setValue(100);
        QCOMPARE(labels(), (QStringList{"100%", "39%", "100%"}));
        QCOMPARE(seedOf(4), rgb(254, 100, 254));
        QCOMPARE(seedOf(3), clBlue);
        // Row 286 is the last of the drawing; the pots, where a change is expected, lie below it
        // and are left out.
        for (int y = 0; y <= 286; ++y)
            for (int x = 0; x < 480; ++x)
                if (pixel(x, y) != before.pixel(x, y))
                    QFAIL("the drawing changed");
        // In inks the same positions give the complementary paint.
        screen->setSystemIndex(1);
        // The positions turn over: 255 - 254 = 1 and 255 - 100 = 155. A first ink of 55 then gives
        // red 200, while green and blue stay at 100 and 254.
        QCOMPARE(sliders(), (Positions{1, 155, 1}));
        screen->sliders().slider(0)->setValue(55);
        QCOMPARE(seedOf(4), rgb(200, 100, 254));
    }

    void systemSwitchRecolorsTheShapes()
    {
        screen->setSystemIndex(1);
        QCOMPARE(screen->sliders().shape(0)->BrushColor(), clAqua);
        QCOMPARE(screen->sliders().shape(1)->BrushColor(), clFuchsia);
        QCOMPARE(screen->sliders().shape(2)->BrushColor(), clYellow);
        screen->setSystemIndex(0);
        QCOMPARE(screen->sliders().shape(0)->BrushColor(), clRed);
        QCOMPARE(screen->sliders().shape(2)->BrushColor(), clBlue);
    }

    void importPoursTheChartColour_data()
    {
        QTest::addColumn<QPoint>("chartClick");
        QTest::addColumn<TColor>("colour");
        QTest::addColumn<Positions>("positions");
        // (-1,-1) lies off the chart, so the click selects nothing and the chart still offers its
        // initial white.
        QTest::newRow("before any selection: white") << QPoint(-1, -1) << clWhite << Positions{254, 254, 254};
        QTest::newRow("the red corner") << QPoint(420, 192) << rgb(255, 28, 28) << Positions{254, 28, 28};
    }
    void importPoursTheChartColour()
    {
        QFETCH(QPoint, chartClick);
        QFETCH(TColor, colour);
        QFETCH(Positions, positions);
        chart->ImageNuancierMouseDown(mouseAt(chartClick.x(), chartClick.y()));
        screen->ImageAPeindreMouseDown(mouseAt(68, 300));  // pot 2
        button("BtnImporter")->click();
        // The pot receives the chart's colour as it is, 255 included; the sliders follow but are
        // held to 254.
        QCOMPARE(seedOf(2), colour);
        QCOMPARE(seedOf(1), clRed);
        QCOMPARE(seedOf(3), clBlue);
        QCOMPARE(sliders(), positions);
    }

    void loadsOnlyBlackAndWhite_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("loaded");
        const Picture small = squareDrawing(60, 40);
        // The drawing is black and white here too: the file's depth refuses it, not its colours.
        QTest::newRow("24 bits") << "colour.bmp" << bytesOf(encodeBmp(small, 24)) << false;
        QTest::newRow("4 bits") << "vga.bmp" << bytesOf(encodeBmp(small, 4, standardPalette16())) << false;
        QTest::newRow("1 bit under any name") << "dessin.txt" << monochromeFile(small) << true;
    }
    void loadsOnlyBlackAndWhite()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, loaded);
        dialogAnswer = write(name, bytes);
        // A fill and a pot other than 1, so that both a lost drawing and a reset pot can be seen
        // after a refusal.
        screen->ImageAPeindreMouseDown(mouseAt(kInsideTheSquare.x(), kInsideTheSquare.y()));
        screen->ImageAPeindreMouseDown(mouseAt(150, 300));
        const Picture before = picture();

        button("BtnCharger")->click();

        // The bitmap filter comes first: the one the dialog chooses.
        QCOMPARE(dialogFilter, QStringLiteral("Images bitmap (*.bmp);;Images (*.bmp *.png)"));
        QCOMPARE(dialogDirectory, QCoreApplication::applicationDirPath());
        QCOMPARE(messages, loaded ? QStringList() : QStringList{QStringLiteral("Image NB s'il vous plait...")});
        QCOMPARE(screen->pictureFile(), loaded ? dialogAnswer : drawingPath);
        // The picture built in `init` is unstretched. A load through the dialog turns stretching
        // on, and a refusal must not.
        QCOMPARE(screen->image()->Stretch(), loaded);
        if (!loaded) {
            QVERIFY(picture() == before);
            QCOMPARE(screen->currentPot(), 4);
            return;
        }
        // The small drawing goes over the old one, which shows around it.
        QCOMPARE(screen->currentPot(), 1);
        // The new drawing covers 60 by 40 pixels. (52,52) and the filled point lie below it and
        // still show the old square, while (55,30) lies within it.
        QCOMPARE(pixel(52, 52), clBlack);
        QCOMPARE(pixel(55, 30), clWhite);
        QCOMPARE(pixel(kInsideTheSquare), rgb(254, 1, 1));
        QCOMPARE(seedOf(4), clWhite);
        // The finger stands at column 45, the middle of pot 1's range of 31 to 59.
        verifyFingerAt(45);
        // The sliders stay where they were although pot 1 is current now.
        QCOMPARE(sliders(), (Positions{254, 254, 254}));
    }

    void cancelledDialogChangesNothing()
    {
        const Picture before = picture();
        // `init` cleared `dialogAnswer`, so the dialog gives back an empty name.
        screen->BtnChargerClick();
        QVERIFY(messages.isEmpty());
        QCOMPARE(screen->pictureFile(), drawingPath);
        QVERIFY(picture() == before);
    }

    // Every picture that cannot be shown is reported with its file's name,
    // and leaves the drawing, the pots and the current pot as they were.
    void badPicturesChangeNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");  // null: no such file
        QTest::addColumn<bool>("throughTheDialog");
        QTest::addColumn<QString>("reason");
        // Whether the path is stored in spite of the failure. Through the dialog it is stored once
        // the black-and-white test has passed; in the rows at a build it is stored even when the
        // file is missing.
        QTest::addColumn<bool>("pathKept");

        const QByteArray good = monochromeFile();
        // Filler except for a depth of 1 in bytes 28 and 29: enough to pass the black-and-white
        // test, so the path is kept, but not to be decoded.
        QByteArray junk(40, 'x');
        junk[28] = 1;
        junk[29] = 0;

        QTest::newRow("missing") << "absent.bmp" << QByteArray() << true << "Fichier introuvable" << false;
        QTest::newRow("a folder") << "." << QByteArray() << true << "c'est un dossier" << false;
        QTest::newRow("20 bytes") << "short.bmp" << good.left(20) << true << "Lecture au delà de la fin de fichier"
                                  << false;
        // The depth field takes bytes 28 and 29, so 29 bytes end in the middle of it.
        QTest::newRow("29 bytes") << "short.bmp" << good.left(29) << true << "Lecture au delà de la fin de fichier"
                                  << false;
        QTest::newRow("one bit but no bitmap") << "junk.bmp" << junk << true << "Image bitmap incorrecte" << true;
        // Little-endian 256 puts 0 in byte 28 and 1 in byte 29. The path is expected to be kept,
        // so the refusal comes from decoding and not from the black-and-white test.
        QTest::newRow("256 bits per pixel") << "odd.bmp" << withField(good, 28, 256, 2) << true
                                            << "Image bitmap incorrecte" << true;
        QTest::newRow("cut short") << "cut.bmp" << good.left(good.size() / 2) << true << "tronqué" << true;
        QTest::newRow("absurd size") << "huge.bmp" << withField(withField(good, 18, 100000, 4), 22, 100000, 4) << true
                                     << "trop grandes" << true;
        // At one bit a pixel, 4000 by 4000 needs 500 bytes a row, 2,000,000 in all: a size that is
        // allowed but that the file does not hold.
        QTest::newRow("size beyond the bytes")
            << "big.bmp" << withField(withField(good, 18, 4000, 4), 22, 4000, 4) << true << "tronqué" << true;
        QTest::newRow("zero width") << "flat.bmp" << withField(good, 18, 0, 4) << true << "Image bitmap incorrecte"
                                    << true;
        QTest::newRow("absurd header") << "header.bmp" << withField(good, 14, 7, 4) << true
                                       << "Image bitmap incorrecte" << true;
        QTest::newRow("default picture missing at a build")
            << "gone.bmp" << QByteArray() << false << "Ne peut ouvrir le fichier" << true;
        QTest::newRow("cut short at a build") << "cut.bmp" << good.left(100) << false << "tronqué" << true;
    }
    void badPicturesChangeNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, throughTheDialog);
        QFETCH(QString, reason);
        QFETCH(bool, pathKept);
        // Null bytes mean that no file is written, so the path names something absent or, for ".",
        // the temporary folder itself.
        verifyRefused(bytes.isNull() ? dir.filePath(name) : write(name, bytes), throughTheDialog, reason, pathKept);
    }

    // Nothing but a regular file is opened: nothing waits on a pipe, reads a
    // device without end or takes a folder for a picture; and a file too large
    // is refused for its size before it is read.
    void specialFilesAreRefusedUnopened_data()
    {
        QTest::addColumn<Special>("special");
        QTest::addColumn<bool>("throughTheDialog");
        QTest::addColumn<QString>("reason");
        // A file that passes the black-and-white test keeps its name, as any other.
        QTest::addColumn<bool>("pathKept");
        QTest::newRow("named pipe chosen") << Special::Pipe << true << "c'est un tube nommé, pas un fichier ordinaire"
                                           << false;
        QTest::newRow("named pipe at a build") << Special::Pipe << false << "c'est un tube nommé" << true;
        QTest::newRow("/dev/zero chosen") << Special::DevZero << true << "c'est un périphérique" << false;
        QTest::newRow("/dev/null at a build") << Special::DevNull << false << "c'est un périphérique" << true;
        QTest::newRow("unix socket chosen") << Special::Socket << true << "c'est une socket" << false;
        QTest::newRow("folder at a build") << Special::Folder << false << "c'est un dossier" << true;
        // Read whole before any test: refused before its name is kept.
        QTest::newRow("sparse 64 MiB + 1 chosen") << Special::Oversized << true << "est trop volumineux" << false;
        QTest::newRow("sparse 64 MiB + 1 at a build") << Special::Oversized << false << "est trop volumineux" << true;
    }
    void specialFilesAreRefusedUnopened()
    {
        QFETCH(Special, special);
        QFETCH(bool, throughTheDialog);
        QFETCH(QString, reason);
        QFETCH(bool, pathKept);
        // The rows share one name, so what a row makes has to be gone before the next: mkfifo and
        // mkdir fail on a name that exists.
        const QString made = dir.filePath(QStringLiteral("special"));
        std::unique_ptr<BoundSocket> socket;
        std::unique_ptr<PipeWatchdog> watchdog;
        QString path = made;
        switch (special) {
        case Special::Pipe:
            QVERIFY(::mkfifo(QFile::encodeName(made).constData(), 0600) == 0);
            // Set up before the load, so that an open blocked on the pipe is released after about
            // five seconds.
            watchdog = std::make_unique<PipeWatchdog>(made);
            break;
        case Special::Socket:
            socket = std::make_unique<BoundSocket>(made);
            QVERIFY(socket->bound());
            break;
        case Special::Folder:
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("special")));
            break;
        case Special::DevZero:
            path = QStringLiteral("/dev/zero");
            break;
        case Special::DevNull:
            path = QStringLiteral("/dev/null");
            break;
        case Special::Oversized: {
            // A black-and-white header, then holes: nothing of it is on disk.
            QFile file(write(QStringLiteral("special"), monochromeFile()));
            // One byte over 64 MiB. The start of the file is still a valid one-bit bitmap, so its
            // size is the one reason left to refuse it.
            QVERIFY(file.resize(64 * 1024 * 1024 + 1));
            break;
        }
        }
        const auto removeMade = qScopeGuard([&] {
            // QFile::remove does not take a folder, so a failed remove goes on to the recursive
            // one. In the device rows nothing was made under this name and neither call finds
            // anything. The guard also runs when a later check returns early.
            if (!QFile::remove(made))
                QDir(made).removeRecursively();
        });

        verifyRefused(path, throughTheDialog, reason, pathKept);
        // Asked once the load has come back: true would mean that it had been waiting on the pipe
        // until the watchdog opened the other end.
        if (watchdog)
            QVERIFY2(!watchdog->hadToFreeAReader(), "the named pipe was opened and waited on");
    }

private:
    // Tried by loading `path`, chosen through the dialog or named at a build:
    // the error names the file and gives the reason, and the drawing, the pots
    // and the current pot stay as they were.
    void verifyRefused(const QString& path, bool throughTheDialog, const QString& reason, bool pathKept)
    {
        // Gives a refusal something to spoil: a filled square, and a current pot that is not the
        // starting one.
        screen->ImageAPeindreMouseDown(mouseAt(kInsideTheSquare.x(), kInsideTheSquare.y()));
        screen->ImageAPeindreMouseDown(mouseAt(185, 300));  // pot 5
        const Picture before = picture();

        // The refusal is raised, not shown, so it is caught here as text and `messages` must stay
        // empty.
        const QString error = errorOf([&] {
            if (throughTheDialog) {
                dialogAnswer = path;
                screen->BtnChargerClick();
            } else {
                screen->startFrom(path);
            }
        });

        QVERIFY2(error.contains(reason), qPrintable(error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
        QVERIFY(messages.isEmpty());
        QVERIFY(picture() == before);
        QCOMPARE(screen->currentPot(), 5);
        QCOMPARE(screen->pictureFile(), pathKept ? path : drawingPath);
    }

private slots:
    // Two fills, then keys as the pupil presses them on the picture.
    void undoAndRedoByKeys_data()
    {
        QTest::addColumn<QList<QKeySequence>>("keys");
        QTest::addColumn<TColor>("inside");
        QTest::addColumn<TColor>("outside");
        const QKeySequence undo(Qt::CTRL | Qt::Key_Z);
        const QKeySequence redo(Qt::CTRL | Qt::Key_Y);
        const QKeySequence shiftRedo(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        const TColor red = rgb(254, 1, 1);
        const TColor lime = rgb(1, 254, 1);
        // Red goes inside first and lime outside second, so the first undo takes back the outside.
        // Fills pour 254 and 1 where the pots hold 255 and 0.
        QTest::newRow("none") << QList<QKeySequence>{} << red << lime;
        QTest::newRow("undo") << QList{undo} << red << clWhite;
        QTest::newRow("undo twice") << QList{undo, undo} << clWhite << clWhite;
        QTest::newRow("undo beyond the first") << QList{undo, undo, undo} << clWhite << clWhite;
        QTest::newRow("Ctrl+Y redoes") << QList{undo, undo, redo} << red << clWhite;
        QTest::newRow("Ctrl+Shift+Z redoes") << QList{undo, shiftRedo} << red << lime;
        QTest::newRow("redo beyond the last") << QList{undo, redo, redo} << red << lime;
    }
    void undoAndRedoByKeys()
    {
        QFETCH(QList<QKeySequence>, keys);
        QFETCH(TColor, inside);
        QFETCH(TColor, outside);
        pages->show();
        pages->activateWindow();
        // Shortcuts work in the active window, so the keys have to wait for it.
        QVERIFY(QTest::qWaitForWindowActive(pages.get()));
        screen->ImageAPeindreMouseDown(mouseAt(kInsideTheSquare.x(), kInsideTheSquare.y()));
        screen->ImageAPeindreMouseDown(mouseAt(80, 300));  // pot 2
        // A real click on the widget, where the two calls before go straight to the handler: the
        // click is what gives the picture the focus.
        QTest::mouseClick(screen->image(), Qt::LeftButton, {}, QPoint(300, 200));
        QCOMPARE(QApplication::focusWidget(), screen->image());

        for (const QKeySequence& key : keys)
            QTest::keySequence(screen->image(), key);

        QCOMPARE(pixel(kInsideTheSquare), inside);
        QCOMPARE(pixel(300, 200), outside);
        QCOMPARE(pixel(52, 52), clBlack);
    }

    // Ctrl+S asks for the save, Ctrl+Z undoes, while the paint screen is
    // shown; on another screen neither does anything.
    void keysBelongToThePaintScreen_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("paint screen shown") << true;
        QTest::newRow("another screen shown") << false;
    }
    void keysBelongToThePaintScreen()
    {
        QFETCH(bool, shown);
        int saves = 0;
        screen->onSave = [&saves] { ++saves; };
        pages->show();
        pages->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pages.get()));
        screen->ImageAPeindreMouseDown(mouseAt(kInsideTheSquare.x(), kInsideTheSquare.y()));
        // Hiding the drawing's page stands for being on another screen.
        screen->image()->parentWidget()->setVisible(shown);

        // Sent to the window and not to the picture, which is hidden in one of the rows.
        QTest::keySequence(pages->windowHandle(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QTest::keySequence(pages->windowHandle(), QKeySequence(Qt::CTRL | Qt::Key_Z));

        QCOMPARE(saves, shown ? 1 : 0);
        QCOMPARE(pixel(kInsideTheSquare), shown ? clWhite : rgb(254, 1, 1));
    }

    // A memo with the focus undoes its own typing; the picture keeps its fill.
    void focusedMemoKeepsItsOwnUndo()
    {
        pages->show();
        pages->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pages.get()));
        screen->ImageAPeindreMouseDown(mouseAt(kInsideTheSquare.x(), kInsideTheSquare.y()));
        const QString instructions = instructionsMemo()->toPlainText();
        instructionsMemo()->setFocus();
        QTest::keyClicks(instructionsMemo(), QStringLiteral("x"));
        // Proves that the typing arrived; otherwise the comparison after Ctrl+Z would hold without
        // any undo.
        QVERIFY(instructionsMemo()->toPlainText() != instructions);

        QTest::keySequence(instructionsMemo(), QKeySequence(Qt::CTRL | Qt::Key_Z));

        QCOMPARE(instructionsMemo()->toPlainText(), instructions);
        QCOMPARE(pixel(kInsideTheSquare), rgb(254, 1, 1));
        // The fill's step is still there to be taken back: the key did not reach the picture's
        // history.
        QCOMPARE(screen->undoableSteps(), std::size_t(1));
    }

    // Pots recoloured by the sliders and picks are no steps; a fill that
    // changes nothing is none either; entering the screen keeps them all.
    void onlyChangingFillsAreSteps()
    {
        screen->ImageAPeindreMouseDown(mouseAt(kInsideTheSquare.x(), kInsideTheSquare.y()));
        // Same point, same pot: the area already has this colour, so no step is added.
        screen->ImageAPeindreMouseDown(mouseAt(kInsideTheSquare.x(), kInsideTheSquare.y()));
        screen->ImageAPeindreMouseDown(mouseAt(150, 300));  // pot 4
        screen->sliders().slider(1)->setValue(100);
        button("BtnImporter")->click();
        screen->SBPeindreClick();
        // The one step is the first fill. Had entering the screen cleared the history, the count
        // would be 0.
        QCOMPARE(screen->undoableSteps(), std::size_t(1));
    }

    // What quitting asks about: a change since the last load or save.
    void unsavedChanges_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<bool>("unsaved");
        QTest::newRow("a fresh start") << QStringList{} << false;
        QTest::newRow("a pot picked, the system switched") << QStringList{"pick", "system"} << false;
        QTest::newRow("a fill") << QStringList{"fill"} << true;
        // Paint in a pot counts as unsaved although it is no undo step, so unsaved changes cannot
        // be read off the number of steps.
        QTest::newRow("a pot's paint") << QStringList{"pick", "slider"} << true;
        QTest::newRow("an import") << QStringList{"import"} << true;
        QTest::newRow("a fill, saved") << QStringList{"fill", "saved"} << false;
        QTest::newRow("a fill, a picture loaded") << QStringList{"fill", "load"} << false;
        QTest::newRow("saved, then undone") << QStringList{"fill", "saved", "undo"} << true;
        // The save is made with the fill undone, so redoing it moves away from the saved state,
        // just as undoing does in the row before.
        QTest::newRow("saved, then redone") << QStringList{"fill", "undo", "saved", "redo"} << true;
    }
    void unsavedChanges()
    {
        QFETCH(QStringList, actions);
        QFETCH(bool, unsaved);
        // Maps the action names used in the rows to what they do. `at` throws on a name that is
        // not here, so a misspelt row cannot pass in silence.
        const std::map<QString, std::function<void()>> run = {
            {"fill", [&] { screen->ImageAPeindreMouseDown(mouseAt(kInsideTheSquare.x(), kInsideTheSquare.y())); }},
            {"pick", [&] { screen->ImageAPeindreMouseDown(mouseAt(150, 300)); }},
            {"system", [&] { screen->setSystemIndex(1); }},
            {"slider", [&] { screen->sliders().slider(1)->setValue(100); }},
            {"import", [&] { button("BtnImporter")->click(); }},
            {"saved", [&] { screen->markSaved(); }},
            {"load",
             [&] {
                 dialogAnswer = drawingPath;
                 button("BtnCharger")->click();
             }},
            {"undo", [&] { screen->undo(); }},
            {"redo", [&] { screen->redo(); }},
        };
        for (const QString& action : actions)
            run.at(action)();
        QCOMPARE(screen->hasUnsavedChanges(), unsaved);
    }

    // A pot recoloured since a fill keeps its colour when the fill is undone,
    // and the sliders show the current pot's colour after undo and redo.
    void undoSparesAPotRecolouredSince()
    {
        screen->ImageAPeindreMouseDown(mouseAt(150, 300));  // pot 4, white
        // Pot 4 holds 255 white but pours 254, so this fill does change the white inside of the
        // square and makes a step.
        screen->ImageAPeindreMouseDown(mouseAt(kInsideTheSquare.x(), kInsideTheSquare.y()));
        screen->sliders().slider(1)->setValue(100);
        screen->undo();
        QCOMPARE(pixel(kInsideTheSquare), clWhite);
        QCOMPARE(seedOf(4), rgb(254, 100, 254));
        // With the right values already on the sliders, the check after the redo would prove
        // nothing.
        screen->MiseAJourCurseursImageAPeindre(rgb(1, 1, 1));  // shown wrong on purpose
        screen->redo();
        // One less in each channel: 254, 254, 254. Redo brings back the paint as it was at the
        // fill, not the colour given to the pot since.
        QCOMPARE(pixel(kInsideTheSquare), clWhite - 0x010101);
        QCOMPARE(sliders(), (Positions{254, 100, 254}));
        QCOMPARE(labels(), (QStringList{"100%", "39%", "100%"}));
    }

    // The pot picked since a fill stays current when the fill is undone.
    void undoOfAFillKeepsTheCurrentPot()
    {
        screen->ImageAPeindreMouseDown(mouseAt(kInsideTheSquare.x(), kInsideTheSquare.y()));
        screen->ImageAPeindreMouseDown(mouseAt(115, 300));  // pot 3
        screen->undo();
        QCOMPARE(pixel(kInsideTheSquare), clWhite);
        QCOMPARE(screen->currentPot(), 3);
        verifyFingerAt(115);
        // Pot 3 is blue. The fill was made with pot 1, whose red must not come back to the sliders
        // with the undo.
        QCOMPARE(sliders(), (Positions{1, 1, 254}));
        screen->redo();
        QCOMPARE(screen->currentPot(), 3);
        QCOMPARE(pixel(kInsideTheSquare), rgb(254, 1, 1));
    }

    // Taking a fill back or again paints the fill's box again, not the picture.
    void undoAndRedoRepaintTheFillsBox_data()
    {
        QTest::addColumn<bool>("redo");
        QTest::newRow("undo") << false;
        QTest::newRow("redo") << true;
    }
    void undoAndRedoRepaintTheFillsBox()
    {
        QFETCH(bool, redo);
        PaintedRegion region;
        // Records what the picture widget is asked to paint. Being local, it is destroyed at the
        // end of the test, and Qt then drops the filter by itself.
        screen->image()->installEventFilter(&region);
        // A pupil at the mouse, whom an earlier test's typing leaves no
        // keyboard's cursor, nor the pixel's tag beside it over the picture.
        QMouseEvent click(QEvent::MouseButtonPress, QPointF(), QPointF(), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(pages.get(), &click);
        // The drawing page alone, as the paint screen shows it.
        for (QWidget* page : pages->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            page->setVisible(page == screen->image()->parentWidget());
        pages->show();
        QVERIFY(QTest::qWaitForWindowExposed(pages.get()));
        // The first full paint has to be over before recording begins, or it would hide the
        // smaller box.
        QTRY_COMPARE(region.painted, QRegion(screen->image()->rect()));
        region.painted = {};
        screen->ImageAPeindreMouseDown(mouseAt(kInsideTheSquare.x(), kInsideTheSquare.y()));
        if (redo)
            screen->undo();
        // Painting happens later, from the event loop. The repaint of the preparation is waited
        // for and cleared, so that what is recorded next comes from the step under test.
        QTRY_VERIFY(!region.painted.isEmpty());
        region.painted = {};
        if (redo)
            screen->redo();
        else
            screen->undo();
        QTRY_VERIFY(!region.painted.isEmpty());
        // The outline runs through 52, so the fill starts at 53 and its 99 pixels each way end at
        // 151.
        QCOMPARE(region.painted, QRegion(53, 53, 99, 99));
    }

    // Undoing a load gives back the picture with its paint, pots, finger,
    // path and current pot; redoing it loads it again.
    void undoOfALoadGivesEverythingBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("bitmap") << "autre.bmp" << monochromeFile(squareDrawing(200, 100));
        QTest::newRow("PNG") << "autre.png" << pngOf(imageOfDrawing(squareDrawing(200, 100)));
    }
    void undoOfALoadGivesEverythingBack()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        screen->ImageAPeindreMouseDown(mouseAt(185, 300));  // pot 5
        // Recolours pot 5, so that undoing the load has a changed pot and a fill in its colour to
        // bring back, not just the starting state.
        screen->sliders().slider(2)->setValue(120);
        screen->ImageAPeindreMouseDown(mouseAt(kInsideTheSquare.x(), kInsideTheSquare.y()));
        const Picture before = picture();
        const Positions slidersBefore = sliders();
        dialogAnswer = write(name, bytes);
        screen->BtnChargerClick();
        const Picture loaded = picture();
        QCOMPARE(screen->currentPot(), 1);
        // If both pictures were equal, undo and redo would look right without doing anything.
        QVERIFY(loaded != before);

        screen->undo();
        QVERIFY(picture() == before);
        QCOMPARE(screen->currentPot(), 5);
        QCOMPARE(screen->pictureFile(), drawingPath);
        QCOMPARE(sliders(), slidersBefore);
        verifyFingerAt(185);

        screen->redo();
        QVERIFY(picture() == loaded);
        QCOMPARE(screen->currentPot(), 1);
        QCOMPARE(screen->pictureFile(), dialogAnswer);
        // A load leaves the sliders where they were, as the loading test shows; redoing it sets
        // them to pot 1's red.
        QCOMPARE(sliders(), (Positions{254, 1, 1}));
    }

    // A PNG page by its signature: grey drawn as the one-bit bitmap of its
    // threshold, colour refused, damage reported with the file's name.
    void pngPages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Picture>("drawnAs");  // empty: nothing changes
        QTest::addColumn<QString>("error");    // empty: none raised
        QTest::addColumn<QString>("message");

        const QImage square = imageOfDrawing(squareDrawing(60, 40));
        const QByteArray good = pngOf(square);
        QImage coloured = square;
        // One coloured pixel is enough for the page to be refused.
        coloured.setPixel(5, 5, qRgb(200, 40, 40));
        const QString nb = QStringLiteral("Image NB s'il vous plait...");

        QTest::newRow("black and white") << "page.png" << good << squareDrawing(60, 40) << "" << "";
        QTest::newRow("under any name") << "page.bmp" << good << squareDrawing(60, 40) << "" << "";
        // Paper of 250, a little short of white, must become white.
        QTest::newRow("anti-aliased grey") << "gris.png" << pngOf(antiAliasedSquare(qRgb(250, 250, 250)))
                                           << thresholdedSquare() << "" << "";
        // Fully transparent paper has to count as white; its colour alone, without the alpha,
        // would read as black.
        QTest::newRow("grey with transparency") << "calque.png" << pngOf(antiAliasedSquare(qRgba(0, 0, 0, 0)))
                                                << thresholdedSquare() << "" << "";
        QTest::newRow("colour") << "couleur.png" << pngOf(coloured) << Picture() << "" << nb;
        // Thirty bytes off the end leave the signature at the start, so the file is still taken
        // for a PNG and then found damaged.
        QTest::newRow("damaged") << "abime.png" << good.left(good.size() - 30) << Picture() << "endommagé" << "";
        // Eight bytes are exactly the PNG signature: enough to be taken for one, with nothing
        // behind it.
        QTest::newRow("signature alone") << "vide.png" << good.left(8) << Picture() << "endommagé" << "";
        // Empty but not null. With no signature to go by, it fails in the same way as a bitmap too
        // short for its depth field.
        QTest::newRow("empty") << "rien.png" << QByteArray("") << Picture() << "Lecture au delà de la fin" << "";
        QTest::newRow("huge declared size") << "immense.png" << withPngSize(good, 30000, 30000) << Picture()
                                            << "trop grandes" << "";
    }
    void pngPages()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(Picture, drawnAs);
        QFETCH(QString, error);
        QFETCH(QString, message);
        screen->ImageAPeindreMouseDown(mouseAt(kInsideTheSquare.x(), kInsideTheSquare.y()));
        screen->ImageAPeindreMouseDown(mouseAt(185, 300));  // pot 5
        const Picture before = picture();
        const QString path = write(name, bytes);
        dialogAnswer = path;

        const QString raised = errorOf([this] { screen->BtnChargerClick(); });

        QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList{message});
        QVERIFY2(raised.contains(error), qPrintable(raised));
        if (!error.isEmpty())
            QVERIFY2(raised.contains(path), qPrintable(raised));
        // No expected drawing means that the page is refused, by a message for colour or an error
        // for damage, and that the state must be as before.
        if (drawnAs.isEmpty()) {
            QVERIFY(picture() == before);
            QCOMPARE(screen->currentPot(), 5);
            QCOMPARE(screen->pictureFile(), drawingPath);
            return;
        }
        QCOMPARE(screen->pictureFile(), path);
        const Picture fromPng = picture();
        // The same drawing as a one-bit bitmap, over the same picture.
        screen->undo();
        // The PNG was undone first, so both loads start from the same picture and equal results
        // mean equal drawing.
        dialogAnswer = write(QStringLiteral("pareil.bmp"), monochromeFile(drawnAs));
        screen->BtnChargerClick();
        QVERIFY(picture() == fromPng);
    }
};

// Builds a QApplication, which the widgets need, before the test object, and then runs its slots.
QTEST_MAIN(TestPeindre)
#include "test_peindre.moc"
