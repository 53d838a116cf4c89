#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>

namespace prismela::test {

// Writes `bytes` as the whole of the file at `path`, and gives the path back.
inline QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

}  // namespace prismela::test
