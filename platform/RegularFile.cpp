#include "RegularFile.h"

#include "Messages.h"

#include <QDir>

#include <sys/stat.h>

namespace prismela {

namespace {

QString shownName(const QFile& file)
{
    return QDir::toNativeSeparators(file.fileName());
}

// What the pupil would call it; empty for a regular file.
QString kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QStringLiteral("un dossier");
    if (S_ISFIFO(mode))
        return QStringLiteral("un tube nommé");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("un périphérique");
    if (S_ISSOCK(mode))
        return QStringLiteral("une socket");
    return QStringLiteral("un fichier spécial");
}

}  // namespace

bool openRegularFile(QFile& file)
{
    struct stat status {};
    // A name that cannot be looked up is left to the opening, which fails.
    if (::stat(QFile::encodeName(file.fileName()).constData(), &status) == 0) {
        if (const QString kind = kindOf(status.st_mode); !kind.isEmpty())
            throw EPlatformError(QStringLiteral("Ne peut ouvrir le fichier %1 : c'est %2, pas un fichier ordinaire")
                                     .arg(shownName(file), kind));
    }
    return file.open(QIODevice::ReadOnly);
}

QByteArray readCapped(QFile& file, qint64 limit)
{
    const auto tooLarge = [&] {
        return EPlatformError(QStringLiteral("Le fichier %1 est trop volumineux : il dépasse %2 Mo")
                                  .arg(shownName(file))
                                  .arg(limit / (1024 * 1024)));
    };
    if (file.size() > limit)
        throw tooLarge();
    // Qt reserves the whole request before reading, so ask for what was
    // measured, and one byte more to catch a file that grew past the cap since.
    QByteArray bytes = file.read(file.size() + 1);
    if (bytes.size() > limit)
        throw tooLarge();
    return bytes;
}

}  // namespace prismela
