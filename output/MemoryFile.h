#pragma once
#include <QString>

namespace prismela {

// A file that lives in memory only, named by a path that this process alone
// can open: the page made for the queue, which no end of the program, a kill
// included, can leave behind on disk.
class MemoryFile {
public:
    MemoryFile();
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    bool isValid() const { return m_fd >= 0; }
    // Opened by name by whoever writes or reads it in this process.
    QString path() const;

private:
    int m_fd = -1;
};

}  // namespace prismela
