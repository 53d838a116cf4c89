/*
 * Owns one memfd descriptor: the path resolves only until the destructor closes it, and a failed
 * creation leaves nothing to close.
 */
#include "output/MemoryFile.h"

#include <sys/mman.h>
#include <unistd.h>

namespace prismela {

MemoryFile::MemoryFile() : m_fd(::memfd_create("prismela-page", MFD_CLOEXEC))
{
}

MemoryFile::~MemoryFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QString MemoryFile::path() const
{
    return QStringLiteral("/proc/self/fd/%1").arg(m_fd);
}

}  // namespace prismela
