// Every input a fuzzing run ever stopped on, and every seed it starts from,
// fed again through the same entry points, in the ordinary suite.
#include "BitmapProbe.h"
#include "PaintScreenProbe.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

using namespace prismela;

namespace {

enum class Probe { Bitmap, PaintScreen };

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::span<const std::uint8_t> bytesOf(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())};
}

void addRows(const QString& folder, std::initializer_list<Probe> probes)
{
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
        for (Probe probe : probes)
            QTest::addRow("%s %s", probe == Probe::Bitmap ? "bitmap" : "paint", qPrintable(file.fileName()))
                << probe << file.filePath();
}

}  // namespace

Q_DECLARE_METATYPE(Probe)

class TestFuzzReplay : public QObject {
    Q_OBJECT

    std::unique_ptr<PaintScreenProbe> paintScreen;

private slots:
    void initTestCase()
    {
        paintScreen = std::make_unique<PaintScreenProbe>();
        QVERIFY2(!QDir(QStringLiteral(PRISMELA_FUZZ_SEEDS)).isEmpty(QDir::Files), "no seed was made");
    }

    void inputsTellOneStory_data()
    {
        QTest::addColumn<Probe>("probe");
        QTest::addColumn<QString>("path");
        const QString crashes = QStringLiteral(PRISMELA_FUZZ_CRASHES);
        addRows(crashes + QStringLiteral("/bitmap"), {Probe::Bitmap});
        addRows(crashes + QStringLiteral("/paint"), {Probe::PaintScreen});
        addRows(QStringLiteral(PRISMELA_FUZZ_SEEDS), {Probe::Bitmap, Probe::PaintScreen});
    }
    void inputsTellOneStory()
    {
        QFETCH(Probe, probe);
        QFETCH(QString, path);
        const QByteArray bytes = contentsOf(path);
        const std::string fault = probe == Probe::Bitmap ? bitmapDisagreement(bytesOf(bytes))
                                                         : paintScreen->load(bytesOf(bytes));
        QVERIFY2(fault.empty(), fault.c_str());
    }
};

QTEST_MAIN(TestFuzzReplay)
#include "test_fuzz_replay.moc"
