#pragma once
#include "core/Picture.h"
#include "tests/FakeServices.h"

#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace prismela {

class PaintScreen;

// The paint screen on pages of its own, loading any bytes as a pupil's
// picture file: chosen in the open dialog, checked, read, drawn at (2, 2)
// with the pots and their paint after it, as the "Chager une image" button
// does. Needs a Application whose error box is the one of `fakes`;
// offscreen is enough.
class PaintScreenProbe {
public:
    explicit PaintScreenProbe(test::FakeServices& fakes);
    ~PaintScreenProbe();

    // Loads the bytes as the file `fileName` and says what went wrong: an
    // empty string when the picture was either taken whole or refused with
    // the drawing and the current pot left as they were.
    std::string load(std::span<const std::uint8_t> bytes, const QString& fileName = QStringLiteral("dessin.bmp"));
    // The screen's picture as the last load left it.
    const Picture& picture() const;

private:
    test::FakeServices& m_fakes;
    QTemporaryDir m_folder;
    QString m_chosen;
    std::unique_ptr<QWidget> m_pages;
    std::unique_ptr<PaintScreen> m_screen;
};

}  // namespace prismela
