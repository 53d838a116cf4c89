// Every input a fuzzing run ever stopped on, and every seed it starts from,
// fed again through the same entry points, in the ordinary suite.
#include "platform/Application.h"
#include "tests/FakeServices.h"
#include "tests/fuzz/BitmapProbe.h"
#include "tests/fuzz/PaintScreenProbe.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

using namespace prismela;

namespace {

enum class Probe { Bitmap, PaintScreen, PaintScreenPng };

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, just as an empty file does, so its row
    // still runs, on zero bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::span<const std::uint8_t> bytesOf(const QByteArray& bytes)
{
    // The span only borrows the array's memory, so the array must outlive it; inputsTellOneStory()
    // keeps it in a local until the probe is done.
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())};
}

void addRows(const QString& folder, std::initializer_list<Probe> probes)
{
    // A missing or empty folder adds no rows and is no error here. Each file gets one row per
    // probe: a seed a.bmp under /bmp gives "bitmap a.bmp" and "paint a.bmp".
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
        for (Probe probe : probes)
            QTest::addRow("%s %s", probe == Probe::Bitmap ? "bitmap" : "paint", qPrintable(file.fileName()))
                << probe << file.filePath();
}

std::string faultOf(Probe probe, const QByteArray& bytes, PaintScreenProbe& paintScreen)
{
    switch (probe) {
    case Probe::Bitmap:
        return bitmapDisagreement(bytesOf(bytes));
    case Probe::PaintScreen:
        return paintScreen.load(bytesOf(bytes));
    case Probe::PaintScreenPng:
        return paintScreen.load(bytesOf(bytes), QStringLiteral("dessin.png"));
    }
    // Reached only by a value outside the enumeration; the text is not empty, so the row fails.
    return "no such probe";
}

}  // namespace

Q_DECLARE_METATYPE(Probe)

class TestFuzzReplay : public QObject {
    Q_OBJECT

public:
    explicit TestFuzzReplay(test::FakeServices& fakes) : fakes(fakes) {}

private:
    test::FakeServices& fakes;
    // Made once in initTestCase() and shared by the rows, so each paint row starts from the
    // picture and pot the row before it left.
    std::unique_ptr<PaintScreenProbe> paintScreen;

private slots:
    void initTestCase()
    {
        paintScreen = std::make_unique<PaintScreenProbe>(fakes);
        // Without this check an empty seed folder would just add no rows and go unnoticed. The
        // crash folders are not checked, as they may rightly be empty.
        for (const char* kind : {"/bmp", "/png"})
            QVERIFY2(!QDir(QStringLiteral(PRISMELA_FUZZ_SEEDS) + QLatin1String(kind)).isEmpty(QDir::Files),
                     "no seed was made");
    }

    void inputsTellOneStory_data()
    {
        QTest::addColumn<Probe>("probe");
        QTest::addColumn<QString>("path");
        const QString crashes = QStringLiteral(PRISMELA_FUZZ_CRASHES);
        addRows(crashes + QStringLiteral("/bitmap"), {Probe::Bitmap});
        addRows(crashes + QStringLiteral("/paint"), {Probe::PaintScreen});
        addRows(crashes + QStringLiteral("/png"), {Probe::PaintScreenPng});
        const QString seeds = QStringLiteral(PRISMELA_FUZZ_SEEDS);
        addRows(seeds + QStringLiteral("/bmp"), {Probe::Bitmap, Probe::PaintScreen});
        addRows(seeds + QStringLiteral("/png"), {Probe::PaintScreenPng});
    }
    void inputsTellOneStory()
    {
        QFETCH(Probe, probe);
        QFETCH(QString, path);
        const QByteArray bytes = contentsOf(path);
        const std::string fault = faultOf(probe, bytes, *paintScreen);
        QVERIFY2(fault.empty(), fault.c_str());
    }
};

int main(int argc, char** argv)
{
    // The order matters: the application takes the error box from the fakes, and widgets need the
    // application. Locals are destroyed in reverse, so the paint probe goes first, while the fakes
    // its destructor writes to still exist.
    test::FakeServices fakes;
    Application app(argc, argv, fakes.errors);
    TestFuzzReplay test(fakes);
    return QTest::qExec(&test, argc, argv);
}

#include "test_fuzz_replay.moc"
