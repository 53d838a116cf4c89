#include "tests/fuzz/PaintScreenProbe.h"

#include "screens/PaintScreen.h"

#include <QFile>

#include <array>

namespace prismela {

namespace {

// What every picture leaves of the screen: the pots' first paint and the
// frame drawn over the picture's edges.
constexpr std::array<TColor, 12> kFirstPaint = {
    clRed, clLime, clBlue, clWhite, clYellow, clAqua, clFuchsia, 0x0080FF, clOlive, 0xFF8000, 0x00FFA0, 0xA0FFA0,
};

std::string frameAndPotsFault(const Picture& picture)
{
    for (int pot = 1; pot <= 12; ++pot) {
        const Point seed = PaintScreen::potSeed(pot);
        if (picture.pixel(seed.x, seed.y) != kFirstPaint[std::size_t(pot - 1)])
            return "pot " + std::to_string(pot) + " lost its first paint";
    }
    for (const auto& [x, y] : std::array<std::array<int, 2>, 4>{{{2, 2}, {478, 150}, {240, 287}, {2, 200}}})
        if (picture.pixel(x, y) != clBlack)
            return "the frame is broken at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    if (picture.pixel(0, 0) != clSilver)
        return "the margin is not silver";
    return {};
}

}  // namespace

PaintScreenProbe::PaintScreenProbe(test::FakeServices& fakes) : m_fakes(fakes), m_pages(std::make_unique<QWidget>())
{
    auto* drawingPage = new QWidget(m_pages.get());
    drawingPage->resize(480, 385);
    m_screen = std::make_unique<PaintScreen>(
        drawingPage, new QWidget(m_pages.get()),
        ScreenContext{[] { return int(ecPeindre); }, [] { return TColor(clWhite); }, fakes.services()});
    m_fakes.files.openAnswer = [this](const QString&, const QString&) { return m_chosen; };
}

PaintScreenProbe::~PaintScreenProbe()
{
    m_fakes.files.openAnswer = {};
}

std::string PaintScreenProbe::load(std::span<const std::uint8_t> bytes, const QString& fileName)
{
    m_chosen = m_folder.filePath(fileName);
    QFile file(m_chosen);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) != qint64(bytes.size()))
        return "the picture file cannot be written";
    file.close();

    const Picture before = m_screen->image()->picture();
    const int potBefore = m_screen->currentPot();
    // Refusals are part of the path: a message or an error box.
    m_fakes.messages.texts.clear();
    m_fakes.errors.texts.clear();
    // Pressed as the pupil presses it: an error stops at the handler and
    // reaches the error box; one that escaped would end the run.
    m_pages->findChild<QPushButton*>(QStringLiteral("BtnCharger"))->click();
    const Picture& after = m_screen->image()->picture();
    if (!m_fakes.messages.texts.isEmpty() || !m_fakes.errors.texts.isEmpty())
        return after == before && m_screen->currentPot() == potBefore ? std::string()
                                                                    : "a refused picture changed the drawing";
    return frameAndPotsFault(after);
}

const Picture& PaintScreenProbe::picture() const
{
    return m_screen->image()->picture();
}

}  // namespace prismela
