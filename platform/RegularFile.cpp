#include "platform/RegularFile.h"

#include "platform/Messages.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace prismela {

namespace {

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

void refuseUnlessRegular(const QString& path, mode_t mode)
{
    if (const QString kind = kindOf(mode); !kind.isEmpty())
        throw EPlatformError(QStringLiteral("Ne peut ouvrir le fichier %1 : c'est %2, pas un fichier ordinaire")
                                 .arg(QDir::toNativeSeparators(path), kind));
}

void refuseAboveLimit(const QString& path, qint64 size, qint64 limit)
{
    if (size > limit)
        throw EPlatformError(QStringLiteral("Le fichier %1 est trop volumineux : il dépasse %2 Mo")
                                 .arg(QDir::toNativeSeparators(path))
                                 .arg(limit / (1024 * 1024)));
}

ReadFailure failureOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return ReadFailure::Missing;
    case EACCES:
    case EPERM:
        return ReadFailure::Denied;
    default:
        return ReadFailure::Unreadable;
    }
}

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

WholeFile readRegularFile(const QString& path, qint64 limit)
{
    const QByteArray name = QFile::encodeName(path);
    // Looked at before it is opened: opening a device or a pipe is already
    // too much. A name that cannot be looked up is left to the opening.
    struct stat status {};
    if (::stat(name.constData(), &status) == 0)
        refuseUnlessRegular(path, status.st_mode);

    // Without waiting, should a pipe have taken the name since.
    const Descriptor file(::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.fd() < 0)
        return {{}, failureOf(errno)};
    if (::fstat(file.fd(), &status) != 0)
        return {{}, ReadFailure::Unreadable};
    refuseUnlessRegular(path, status.st_mode);
    refuseAboveLimit(path, status.st_size, limit);

    // One byte more than measured, to catch a file that grew past the cap since.
    QByteArray bytes(qsizetype(status.st_size) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(file.fd(), bytes.data() + filled, std::size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {{}, ReadFailure::Unreadable};
        if (got == 0)
            break;
        filled += got;
    }
    refuseAboveLimit(path, filled, limit);
    bytes.truncate(filled);
    return {bytes, ReadFailure::None};
}

}  // namespace prismela
