#pragma once
#include <QImage>
#include <QString>

namespace prismela {

// Writes a picture as a PNG file through a temporary file in the same
// folder, renamed over `path` once complete, so that a failure leaves no
// half file behind. A symbolic link under that name is replaced by the
// file, never followed, so that nothing is written outside the folder; a
// write-protected file is left as it is. An empty string when done, else the
// French message to show, naming the file and why.
QString savePng(const QImage& image, const QString& path);

}  // namespace prismela
