// The icon for the desktop's menus, at the sizes of the hicolor theme.
#include "Pictures.h"

#include <QDir>

#include <array>

namespace prismela::pictures {

bool writeHicolorIcons(const QString& directory)
{
    constexpr std::array kSizes = {16, 22, 24, 32, 48, 64, 128, 256};
    for (const int size : kSizes) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(directory).arg(size);
        if (!QDir().mkpath(folder) || !drawIcon(size).save(folder + QStringLiteral("/prismela.png"), "PNG"))
            return false;
    }
    return true;
}

}  // namespace prismela::pictures
