// Draws the pictures named on the command line into the folder given before
// them; the build embeds them or copies them beside the executable. A name
// ending in .bmp is a bitmap, any other a glyph drawn at every scale. With
// --hicolor it draws the icons that the package gives the desktop's menus.
#include "core/Bmp.h"
#include "tools/Pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <optional>

using namespace prismela;

namespace {

const TColor kBlackWhite[] = {clBlack, clWhite};

bool write(const QString& path, const std::vector<std::uint8_t>& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) != qint64(bytes.size())) {
        std::fprintf(stderr, "picturegen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The bitmaps, each in the depth and palette the program reads it with.
std::optional<std::vector<std::uint8_t>> encodedBitmap(const QString& name)
{
    const auto palette16 = standardPalette16();
    if (name == QLatin1String("PLAGEADD.bmp"))
        return encodeBmp(pictures::drawPlageAdd(), 4, palette16);
    if (name == QLatin1String("PLAGESOU.bmp"))
        return encodeBmp(pictures::drawPlageSou(), 1, kBlackWhite);
    if (name == QLatin1String("POTS.bmp"))
        return encodeBmp(pictures::drawPots(), 4, palette16);
    if (name == QLatin1String("DOIGT.bmp"))
        return encodeBmp(pictures::drawDoigt(), 4, palette16);
    if (name == QLatin1String("clown.bmp"))
        return encodeBmp(pictures::drawClown(), 1, kBlackWhite);
    return std::nullopt;
}

bool writePicture(const QString& dir, const QString& name)
{
    if (!name.endsWith(QLatin1String(".bmp"))) {
        if (pictures::writeGlyph(dir, name))
            return true;
        std::fprintf(stderr, "picturegen: cannot draw the glyph %s in %s\n", qPrintable(name), qPrintable(dir));
        return false;
    }
    const auto bytes = encodedBitmap(name);
    if (!bytes) {
        std::fprintf(stderr, "picturegen: no bitmap named %s\n", qPrintable(name));
        return false;
    }
    return write(dir + QLatin1Char('/') + name, *bytes);
}

}  // namespace

int main(int argc, char** argv)
{
    const bool hicolor = argc == 3 && qstrcmp(argv[1], "--hicolor") == 0;
    if (argc < 3) {
        std::fprintf(stderr, "usage: picturegen DIRECTORY NAME...\n       picturegen --hicolor DIRECTORY\n");
        return 2;
    }
    // Text and antialiased glyphs need a GUI application, not a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (hicolor)
        return pictures::writeHicolorIcons(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    for (int i = 2; i < argc; ++i)
        if (!writePicture(dir, QString::fromLocal8Bit(argv[i])))
            return 1;
    return 0;
}
