// Draws every picture of the program into the folder given on the command
// line; the build embeds them or copies them beside the executable. With
// --hicolor it draws the icons that the package gives the desktop's menus.
#include "Bmp.h"
#include "Pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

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

}  // namespace

int main(int argc, char** argv)
{
    const bool hicolor = argc == 3 && qstrcmp(argv[1], "--hicolor") == 0;
    if (argc != 2 && !hicolor) {
        std::fprintf(stderr, "usage: picturegen [--hicolor] DIRECTORY\n");
        return 2;
    }
    // Text and antialiased glyphs need a GUI application, not a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[argc - 1]);
    QDir().mkpath(dir);
    if (hicolor)
        return pictures::writeHicolorIcons(dir) ? 0 : 1;
    const auto palette16 = standardPalette16();
    bool ok = write(dir + "/PLAGEADD.bmp", encodeBmp(pictures::drawPlageAdd(), 4, palette16)) &&
              write(dir + "/PLAGESOU.bmp", encodeBmp(pictures::drawPlageSou(), 1, kBlackWhite)) &&
              write(dir + "/POTS.bmp", encodeBmp(pictures::drawPots(), 4, palette16)) &&
              write(dir + "/DOIGT.bmp", encodeBmp(pictures::drawDoigt(), 4, palette16)) &&
              write(dir + "/clown.bmp", encodeBmp(pictures::drawClown(), 1, kBlackWhite));
    if (ok && !pictures::writeGlyphs(dir)) {
        std::fprintf(stderr, "picturegen: cannot write the glyphs in %s\n", qPrintable(dir));
        ok = false;
    }
    return ok ? 0 : 1;
}
