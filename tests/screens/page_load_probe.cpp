// Loads one picture file on the paint screen as the pupil's "Chager une
// image" does, in a process of its own, and writes the screen's picture as a
// 24-bit bitmap file: page_load_probe PICTURE OUT.bmp. Exit status 0 when the
// picture was taken, 1 when it was refused (the message on standard error),
// 2 when the screen was left broken. Also the program timed and measured
// for a large page.
#include "core/Bmp.h"
#include "platform/Application.h"
#include "tests/FakeServices.h"
#include "tests/fuzz/PaintScreenProbe.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

using namespace prismela;

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: page_load_probe PICTURE OUT.bmp\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    test::FakeServices fakes;
    Application application(argc, argv, fakes.errors);
    PaintScreenProbe screen(fakes);

    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray bytes = in.readAll();
    const std::string fault = screen.load({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                           std::size_t(bytes.size())},
                                          QFileInfo(in).fileName());
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        return 2;
    }
    const QStringList told = fakes.messages.texts + fakes.errors.texts;
    if (!told.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(told.join('\n')));
        return 1;
    }
    const std::vector<std::uint8_t> picture = encodeBmp(screen.picture(), 24);
    QFile out(QString::fromLocal8Bit(argv[2]));
    return out.open(QIODevice::WriteOnly) &&
                   out.write(reinterpret_cast<const char*>(picture.data()), qint64(picture.size())) ==
                       qint64(picture.size())
               ? 0
               : 2;
}
