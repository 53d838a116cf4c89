// The pupil's picture file as it is on disk when the program reads it: read
// once, so that a file changed after the choice is either taken or refused
// whole; every kind of black-and-white PNG page drawn alike in every run;
// a teacher's large page reduced into the frame.
#include "core/Bmp.h"
#include "core/Canvas.h"
#include "platform/Messages.h"
#include "screens/PaintScreen.h"
#include "tests/FakeServices.h"
#include "tests/PngWriter.h"
#include "tests/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

#include <cstdio>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

using namespace prismela;
using namespace prismela::test;

namespace {

constexpr std::array<TColor, 2> kBlackAndWhite = {clBlack, clWhite};
constexpr int kRepeats = 3;

QByteArray bytesOf(const std::vector<std::uint8_t>& v)
{
    return QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size()));
}

Picture rectangleDrawing(int width, int height, QRect outline)
{
    Picture p(width, height, clWhite);
    Canvas c(p);
    c.brush.setStyle(BrushStyle::Clear);
    c.Rectangle(outline.left(), outline.top(), outline.right() + 1, outline.bottom() + 1);
    return p;
}

// Counts the openings of one file of a folder and, at the first, renames
// `replacement` over it: the program's read goes on with the file it opened,
// any later opening would find the replacement.
class SwapAtFirstOpening {
public:
    SwapAtFirstOpening(const QString& folder, const QString& name, const QString& replacement)
        : m_fd(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)), m_name(QFile::encodeName(name)),
          m_target(QFile::encodeName(QDir(folder).filePath(name))), m_replacement(QFile::encodeName(replacement))
    {
        m_watching = ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN) >= 0;
        m_thread = std::thread([this] {
            while (!m_stop) {
                pollfd ready{m_fd, POLLIN, 0};
                ::poll(&ready, 1, 20);
                readEvents();
            }
            // Every opening made before the stop is queued already.
            readEvents();
        });
    }
    ~SwapAtFirstOpening() { stop(); }
    SwapAtFirstOpening(const SwapAtFirstOpening&) = delete;
    SwapAtFirstOpening& operator=(const SwapAtFirstOpening&) = delete;

    bool watching() const { return m_watching; }
    // The openings of the file, once the watch has ended.
    int stop()
    {
        if (m_thread.joinable()) {
            m_stop = true;
            m_thread.join();
            ::close(m_fd);
        }
        return m_openings;
    }

private:
    void readEvents()
    {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = ::read(m_fd, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && m_name == event->name && ++m_openings == 1)
                    ::rename(m_replacement.constData(), m_target.constData());
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
    }

    int m_fd;
    QByteArray m_name;
    QByteArray m_target;
    QByteArray m_replacement;
    bool m_watching = false;
    std::atomic<bool> m_stop = false;
    int m_openings = 0;
    std::thread m_thread;
};

// What the disk does between the pupil's choice and the program's read.
enum class Change { SwappedWhileRead, SwappedBeforeRead, RemovedBeforeRead, LinkToNothing };

// How a pixel of a test page is drawn: ink, paper, or any colour made
// transparent (which counts as paper).
enum class Role { Ink, Paper, Clear };

// A page with a closed square, a diagonal and a transparent block drawn
// in dark colour: the block must come out white.
constexpr int kPageWidth = 48;
constexpr int kPageHeight = 21;
Role roleAt(int x, int y)
{
    if (x >= 30 && x <= 40 && y >= 4 && y <= 12)
        return Role::Clear;
    const bool square = (x >= 4 && x <= 20 && (y == 3 || y == 17)) || (y >= 3 && y <= 17 && (x == 4 || x == 20));
    return square || x == y + 24 ? Role::Ink : Role::Paper;
}

Picture expectedPage()
{
    Picture p(kPageWidth, kPageHeight, clWhite);
    for (int y = 0; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth; ++x)
            if (roleAt(x, y) == Role::Ink)
                p.setPixel(x, y, clBlack);
    return p;
}

// How a test page is written: the PNG's layout, and whether it names a
// transparent colour (tRNS for grey and colour; a palette always has one).
struct PageKind {
    PngColourType colourType = Grey;
    int depth = 8;
    bool interlaced = false;
    bool transparentColour = false;
};

// The page in one PNG layout. A layout with an alpha channel clears the
// block with transparent black; one with a transparent colour uses a dark
// one, which would be ink were it not transparent; one without either
// draws the block as paper.
QByteArray pageAsPng(const PageKind& kind)
{
    PngLayout layout{kPageWidth, kPageHeight, kind.colourType, kind.depth, kind.interlaced};
    const int top = (1 << layout.depth) - 1;
    const int key = top / 5;  // dark: below half
    const bool keyed = kind.transparentColour;
    if (keyed && layout.colourType == Grey)
        layout.transparency = bigEndian(std::uint32_t(key), 2);
    if (keyed && layout.colourType == Rgb)
        layout.transparency = bigEndian(std::uint32_t(key), 2).repeated(3);
    if (layout.colourType == Palette) {
        layout.palette = QByteArray("\xFF\xFF\xFF\x00\x00\x00\x00\x00\x00", 9);  // white, black, black
        layout.transparency = QByteArray("\xFF\xFF\x00", 3);                       // the second black clear
    }
    return pngFile(layout, [&](int x, int y) -> std::vector<int> {
        const Role role = roleAt(x, y);
        const int grey = role == Role::Ink ? 0 : role == Role::Clear && keyed ? key : top;
        switch (layout.colourType) {
        case Grey:
            return {grey};
        case Rgb:
            return {grey, grey, grey};
        case Palette:
            return {role == Role::Ink ? 1 : role == Role::Clear ? 2 : 0};
        case GreyAlpha:
            return role == Role::Clear ? std::vector<int>{0, 0} : std::vector<int>{grey, top};
        case Rgba:
            return role == Role::Clear ? std::vector<int>{0, 0, 0, 0} : std::vector<int>{grey, grey, grey, top};
        }
        return {};
    });
}

// The screen's picture after loading `file` in a process of its own.
Picture loadedInAFreshProcess(const QString& file, QString* told)
{
    const QString out = file + QStringLiteral(".screen.bmp");
    QFile::remove(out);
    QProcess probe;
    probe.start(QStringLiteral(PRISMELA_PAGE_LOAD_PROBE), {file, out});
    if (!probe.waitForFinished(60000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
        *told = QString::fromLocal8Bit(probe.readAllStandardError());
        return {};
    }
    QFile screen(out);
    screen.open(QIODevice::ReadOnly);
    const QByteArray bytes = screen.readAll();
    return decodeBmp({reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())}).picture;
}

}  // namespace

Q_DECLARE_METATYPE(PageKind)

class TestPictureLoad : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    FakeServices fakes;
    std::function<QString()> dialogAnswer;
    std::unique_ptr<QWidget> pages;
    std::unique_ptr<PaintScreen> screen;
    QString drawingPath;
    Picture expectedScreen;

    QString write(const QString& name, const QByteArray& bytes) { return test::writeFile(dir.filePath(name), bytes); }
    const Picture& picture() { return screen->image()->picture(); }

    // Loads through the button's handler: the error it raises, if any.
    QString load(std::function<QString()> answer)
    {
        dialogAnswer = std::move(answer);
        try {
            screen->BtnChargerClick();
        } catch (const EPlatformError& e) {
            return e.message();
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        drawingPath = write(QStringLiteral("square.bmp"),
                            bytesOf(encodeBmp(rectangleDrawing(477, 286, QRect(50, 50, 101, 101)), 1, kBlackAndWhite)));
        fakes.files.openAnswer = [this](const QString&, const QString&) { return dialogAnswer(); };
        // What the screen shows of the page, from its one-bit bitmap.
        QString told;
        expectedScreen = loadedInAFreshProcess(
            write(QStringLiteral("expected.bmp"), bytesOf(encodeBmp(expectedPage(), 1, kBlackAndWhite))), &told);
        QVERIFY2(!expectedScreen.isEmpty(), qPrintable(told));
    }

    void init()
    {
        fakes.messages.texts.clear();
        pages = std::make_unique<QWidget>();
        auto* drawingPage = new QWidget(pages.get());
        drawingPage->resize(480, 385);
        // No chart: nothing here imports its colour.
        screen = std::make_unique<PaintScreen>(
            drawingPage, new QWidget(pages.get()),
            ScreenContext{[] { return int(ecPeindre); }, [] { return TColor(clWhite); }, fakes.services()});
        screen->startFrom(drawingPath);
    }

    void cleanup()
    {
        screen.reset();
        pages.reset();
    }

    // The file chosen is a black-and-white drawing; then the disk changes.
    // What the screen takes is what it read, in one read: the drawing, or a
    // refusal that names the true reason and changes nothing.
    void fileChangedAfterTheChoice_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("error");    // empty: none
        QTest::addColumn<QString>("message");  // empty: none
        QTest::newRow("swapped for colour while read") << Change::SwappedWhileRead << "" << "";
        QTest::newRow("swapped for colour before the read")
            << Change::SwappedBeforeRead << "" << "Image NB s'il vous plait...";
        QTest::newRow("removed before the read") << Change::RemovedBeforeRead << "Fichier introuvable : " << "";
        QTest::newRow("a link to a removed file") << Change::LinkToNothing << "Fichier introuvable : " << "";
    }
    void fileChangedAfterTheChoice()
    {
        QFETCH(Change, change);
        QFETCH(QString, error);
        QFETCH(QString, message);
        const Picture drawing = rectangleDrawing(200, 100, QRect(10, 10, 60, 40));
        const QString chosen = write(QStringLiteral("page.bmp"), bytesOf(encodeBmp(drawing, 1, kBlackAndWhite)));
        const QString colour = write(QStringLiteral("colour.bmp"), bytesOf(encodeBmp(drawing, 24)));
        const Picture before = picture();
        QString answer = chosen;
        std::function<void()> meanwhile = [] {};
        std::unique_ptr<SwapAtFirstOpening> swap;
        switch (change) {
        case Change::SwappedWhileRead:
            swap = std::make_unique<SwapAtFirstOpening>(dir.path(), QStringLiteral("page.bmp"), colour);
            QVERIFY(swap->watching());
            break;
        case Change::SwappedBeforeRead:
            meanwhile = [&] { QVERIFY(::rename(QFile::encodeName(colour), QFile::encodeName(chosen)) == 0); };
            break;
        case Change::RemovedBeforeRead:
            meanwhile = [&] { QVERIFY(QFile::remove(chosen)); };
            break;
        case Change::LinkToNothing:
            answer = dir.filePath(QStringLiteral("lien.bmp"));
            QVERIFY(QFile::link(chosen, answer));
            meanwhile = [&] { QVERIFY(QFile::remove(chosen)); };
            break;
        }
        const auto cleanUp = qScopeGuard([&] {
            for (const QString& name : {QStringLiteral("page.bmp"), QStringLiteral("colour.bmp"), QStringLiteral("lien.bmp")})
                QFile::remove(dir.filePath(name));
        });

        const QString raised = load([&] {
            meanwhile();
            return answer;
        });

        QVERIFY2(error.isEmpty() ? raised.isEmpty() : raised.startsWith(error), qPrintable(raised));
        if (!error.isEmpty())
            QVERIFY2(raised.contains(QDir::toNativeSeparators(answer)), qPrintable(raised));
        QCOMPARE(fakes.messages.texts, message.isEmpty() ? QStringList() : QStringList{message});
        if (swap)
            QCOMPARE(swap->stop(), 1);
        if (!error.isEmpty() || !message.isEmpty()) {
            QVERIFY(picture() == before);
            QCOMPARE(screen->pictureFile(), drawingPath);
            return;
        }
        // The black-and-white drawing, as the same bytes under another name give it.
        const Picture loaded = picture();
        QCOMPARE(screen->pictureFile(), chosen);
        screen->undo();
        const QString copy = write(QStringLiteral("copie.bmp"), bytesOf(encodeBmp(drawing, 1, kBlackAndWhite)));
        QCOMPARE(load([&] { return copy; }), QString());
        QVERIFY(picture() == loaded);
    }

    // The same black-and-white page in every PNG layout: each drawn as its
    // one-bit bitmap is, in every run of the program.
    void everyLayoutLoadsAlike_data()
    {
        QTest::addColumn<PageKind>("kind");
        QTest::newRow("grey 1 bit") << PageKind{Grey, 1};
        QTest::newRow("grey 2 bits") << PageKind{Grey, 2};
        QTest::newRow("grey 4 bits") << PageKind{Grey, 4};
        QTest::newRow("grey 8 bits") << PageKind{Grey, 8};
        QTest::newRow("grey 16 bits") << PageKind{Grey, 16};
        QTest::newRow("grey 8 bits, transparent grey") << PageKind{Grey, 8, false, true};
        QTest::newRow("grey 16 bits, transparent grey") << PageKind{Grey, 16, false, true};
        QTest::newRow("grey and alpha 8 bits") << PageKind{GreyAlpha, 8};
        QTest::newRow("grey and alpha 16 bits") << PageKind{GreyAlpha, 16};
        QTest::newRow("palette 2 bits, transparent entry") << PageKind{Palette, 2};
        QTest::newRow("palette 8 bits, transparent entry") << PageKind{Palette, 8};
        QTest::newRow("RGB 8 bits") << PageKind{Rgb, 8};
        QTest::newRow("RGB 8 bits, transparent colour") << PageKind{Rgb, 8, false, true};
        QTest::newRow("RGB 16 bits") << PageKind{Rgb, 16};
        QTest::newRow("RGB 16 bits, transparent colour") << PageKind{Rgb, 16, false, true};
        QTest::newRow("RGBA 8 bits") << PageKind{Rgba, 8};
        QTest::newRow("RGBA 16 bits") << PageKind{Rgba, 16};
        QTest::newRow("Adam7 grey 8 bits") << PageKind{Grey, 8, true};
        QTest::newRow("Adam7 palette 2 bits") << PageKind{Palette, 2, true};
        QTest::newRow("Adam7 RGB 16 bits, transparent colour") << PageKind{Rgb, 16, true, true};
        QTest::newRow("Adam7 RGBA 16 bits") << PageKind{Rgba, 16, true};
    }
    void everyLayoutLoadsAlike()
    {
        QFETCH(PageKind, kind);
        const QString page = write(QStringLiteral("page.png"), pageAsPng(kind));
        for (int run = 1; run <= kRepeats; ++run) {
            QString told;
            const Picture shown = loadedInAFreshProcess(page, &told);
            QVERIFY2(!shown.isEmpty(), qPrintable(QStringLiteral("run %1: %2").arg(run).arg(told)));
            QVERIFY2(shown == expectedScreen, qPrintable(QStringLiteral("run %1 differs").arg(run)));
        }
    }

    // A page larger than the frame is reduced into it, its proportions kept:
    // a one-pixel outline stays closed to the fill, and the frame around the
    // page is white inside the page's edge lines.
    void largePageFitsTheFrame_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("outline");  // on the page
        QTest::addColumn<QRect>("fitted");   // the page's place on the screen
        QTest::newRow("twice the frame") << QSize(954, 572) << QRect(100, 100, 201, 201) << QRect(2, 2, 477, 286);
        QTest::newRow("4096 x 4096") << QSize(4096, 4096) << QRect(400, 400, 2001, 1001) << QRect(97, 2, 286, 286);
    }
    void largePageFitsTheFrame()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, outline);
        QFETCH(QRect, fitted);
        // Qt's writer: fast enough for a page this large, also under the sanitizers.
        QImage page(size, QImage::Format_Grayscale8);
        page.fill(Qt::white);
        QPainter(&page).drawRect(outline.adjusted(0, 0, -1, -1));
        const QString path = dir.filePath(QStringLiteral("grande.png"));
        QVERIFY(page.save(path, "PNG"));
        QCOMPARE(load([&] { return path; }), QString());
        QVERIFY(fakes.messages.texts.isEmpty());

        // The outline where the reduction puts it, closed.
        const auto onScreen = [&](int x, int y) {
            return QPoint(fitted.left() + int(std::int64_t(x) * fitted.width() / size.width()),
                          fitted.top() + int(std::int64_t(y) * fitted.height() / size.height()));
        };
        const QPoint corner = onScreen(outline.left(), outline.top());
        const QPoint far = onScreen(outline.right(), outline.bottom());
        QCOMPARE(picture().pixel(corner.x(), corner.y()), clBlack);
        QCOMPARE(picture().pixel(far.x(), far.y()), clBlack);
        const QPoint inside = (corner + far) / 2;
        MouseEvent click;
        click.button = Qt::LeftButton;
        click.x = inside.x();
        click.y = inside.y();
        screen->ImageAPeindreMouseDown(click);
        const TColor paint = picture().pixel(inside.x(), inside.y());
        QVERIFY(paint != clWhite);
        QCOMPARE(picture().pixel(corner.x() + 1, corner.y() + 1), paint);
        QCOMPARE(picture().pixel(corner.x() - 1, corner.y() - 1), clWhite);
        // White beside the page, inside the frame; the page's edge between.
        if (fitted.left() > 3) {
            QCOMPARE(picture().pixel(fitted.left() - 1, 150), clBlack);
            for (int x = 3; x < fitted.left() - 1; ++x)
                QCOMPARE(picture().pixel(x, 150), clWhite);
        }
    }
};

QTEST_MAIN(TestPictureLoad)
#include "test_pictureload.moc"
