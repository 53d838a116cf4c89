#include "Pictures.h"

#include <QImage>
#include <QStringList>

namespace prismela::pictures {

void writeGlyphs(const QString& directory)
{
    const QStringList names = {"SBADDITIF", "SBPLAGEADD", "SBLUMINO", "SBSOUSTRACTIF", "SBPLAGESOUS", "SBPEINDRE",
                               "SBNUANCIER", "SPPRINT", "SBCLIPBOARD", "SBHELP", "SBCLOSE", "ICON", "ABOUT",
                               "DEPLACER", "PINCEAU"};
    for (const QString& name : names) {
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(Qt::gray);
        image.save(directory + "/" + name + ".png");
    }
}

}  // namespace prismela::pictures
