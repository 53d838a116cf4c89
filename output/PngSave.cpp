#include "output/PngSave.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace prismela {

namespace {

QString refused(const QString& path, const QString& reason)
{
    return QStringLiteral("Impossible d'enregistrer le fichier %1 : %2.").arg(QDir::toNativeSeparators(path), reason);
}

QString cutShort(const QString& path)
{
    return refused(path, QStringLiteral("l'écriture n'a pas pu aller à son terme (disque plein ?)"));
}

// Protected when we may not write it, and also when none of its write
// permissions is set, which the administrator would otherwise pass over.
bool writeProtected(const QByteArray& name, const struct stat& status)
{
    return ::access(name.constData(), W_OK) != 0 || (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// A new file beside the target, under a name of its own, removed unless it
// is renamed into place.
class FileBeside {
public:
    // Made with the permissions the folder's defaults give, or `mode`.
    FileBeside(const QFileInfo& target, std::optional<mode_t> mode)
    {
        for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
            m_name = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                                       QStringLiteral(".%1").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                 QLatin1Char('0')));
            // Exclusive: a name already there, even a link, is never opened.
            m_fd = ::open(m_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_fd < 0 && errno != EEXIST)
                break;
        }
        m_made = m_fd >= 0;
        m_error = m_made ? 0 : errno;
        if (m_made && mode && ::fchmod(m_fd, *mode) != 0)
            m_error = errno;
    }
    ~FileBeside()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (m_made && !m_renamed)
            ::unlink(m_name.constData());
    }
    FileBeside(const FileBeside&) = delete;
    FileBeside& operator=(const FileBeside&) = delete;

    // 0 when made, else why not.
    int error() const { return m_error; }

    bool write(const QByteArray& bytes)
    {
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t written = ::write(m_fd, bytes.constData() + done, std::size_t(bytes.size() - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            done += written;
        }
        // On the disk before it takes the name: a crash then leaves the old file or the new one.
        const bool synced = ::fsync(m_fd) == 0 || errno == EINVAL;
        const bool closed = ::close(m_fd) == 0;
        m_fd = -1;
        return synced && closed;
    }

    // rename() replaces whatever has the name, a link itself included.
    bool renameTo(const QByteArray& target)
    {
        m_renamed = ::rename(m_name.constData(), target.constData()) == 0;
        return m_renamed;
    }

private:
    QByteArray m_name;
    int m_fd = -1;
    int m_error = 0;
    bool m_made = false;
    bool m_renamed = false;
};

}  // namespace

QString savePng(const QImage& image, const QString& path)
{
    const QFileInfo target(path);
    if (!target.absoluteDir().exists())
        return refused(path, QStringLiteral("le dossier n'existe pas"));
    const QByteArray name = QFile::encodeName(target.absoluteFilePath());
    // The name itself, not what a link under it points to.
    struct stat status {};
    const bool taken = ::lstat(name.constData(), &status) == 0;
    std::optional<mode_t> keptMode;
    if (taken) {
        if (S_ISDIR(status.st_mode))
            return refused(path, QStringLiteral("c'est le nom d'un dossier"));
        if (S_ISREG(status.st_mode)) {
            if (writeProtected(name, status))
                return refused(path, QStringLiteral("le fichier est protégé en écriture"));
            keptMode = status.st_mode & 0777;  // its permissions, never a set-user-id bit
        } else if (!S_ISLNK(status.st_mode)) {
            return refused(path, QStringLiteral("ce n'est pas un fichier ordinaire"));
        }
    }

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return cutShort(path);

    FileBeside file(target, keptMode);
    if (const int error = file.error(); error != 0)
        return error == ENOSPC || error == EDQUOT ? cutShort(path)
                                                  : refused(path, QStringLiteral("le dossier n'accepte pas d'y écrire"));
    if (!file.write(png))
        return cutShort(path);
    if (!file.renameTo(name))
        return refused(path, QStringLiteral("le dossier n'accepte pas d'y écrire"));
    return {};
}

}  // namespace prismela
