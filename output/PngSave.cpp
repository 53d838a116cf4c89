#include "PngSave.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace prismela {

namespace {

QString refused(const QString& path, const QString& reason)
{
    return QStringLiteral("Impossible d'enregistrer le fichier %1 : %2.").arg(QDir::toNativeSeparators(path), reason);
}

}  // namespace

QString enregistrePng(const QImage& image, const QString& path)
{
    const QFileInfo target(path);
    if (!target.absoluteDir().exists())
        return refused(path, QStringLiteral("le dossier n'existe pas"));
    if (target.isDir())
        return refused(path, QStringLiteral("c'est le nom d'un dossier"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return refused(path, QStringLiteral("le dossier n'accepte pas d'y écrire"));
    // Flushed by hand: the flush inside commit() forgets a failed write and
    // would rename a cut file into place.
    if (!image.save(&file, "PNG") || !file.flush() || !file.commit())
        return refused(path, QStringLiteral("l'écriture n'a pas pu aller à son terme (disque plein ?)"));
    return {};
}

}  // namespace prismela
