#pragma once
#include "components/Capture.h"
#include "screens/ScreenContext.h"

#include <QStringView>
#include <QWidget>

namespace prismela {

// The pages a screen shows: one of the drawing notebook NB, one of the side
// notebook NBSB.
struct ScreenPages {
    QStringView drawing;
    QStringView side;
};

// One of the seven screens, as the main window switches to it and as output
// takes it.
class Screen {
public:
    virtual ~Screen() = default;

    ScreenCode code() const { return m_code; }
    ScreenPages pages() const { return m_pages; }
    // What entering the screen does once its pages are shown and it is the
    // current screen: its text, its colours, its picture.
    virtual void enter() = 0;
    // Ctrl+R: the screen put back as a fresh start shows it.
    virtual void reset() = 0;
    virtual Capture capture() = 0;

protected:
    Screen(ScreenCode code, ScreenPages pages) : m_code(code), m_pages(pages) {}
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

private:
    ScreenCode m_code;
    ScreenPages m_pages;
};

// Makes a drawing surface cover the whole of its page, whatever its design size.
inline void fillPage(QWidget* surface)
{
    surface->setGeometry(surface->parentWidget()->rect());
}

}  // namespace prismela
