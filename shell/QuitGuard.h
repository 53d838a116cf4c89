#pragma once
#include <QObject>

#include <functional>

class QWidget;

namespace prismela {

// What the pupil answers when quitting, or opening another picture, would
// lose the colouring.
enum class QuitChoice { Save, QuitWithoutSaving, Stay };
// What would take the colouring's place: the program's end, or a picture
// passed to the running window.
enum class Leaving { Quitting, Opening };

// The question, in French, over `parent`. With saving switched off it offers
// only to go on or to stay.
QuitChoice askBeforeQuitting(QWidget* parent, bool savingAllowed, Leaving leaving = Leaving::Quitting);

// Stands between the main window and its closing: every way out (the
// toolbar's button, its key, the close button, the window manager) closes the
// window, and the close waits for the pupil's answer while the colouring has
// changed since it was last loaded or saved.
class QuitGuard : public QObject {
public:
    // `save` writes the colouring as Ctrl+S does and says whether it was written.
    QuitGuard(QWidget& window, std::function<bool()> hasUnsavedChanges, std::function<bool()> save);

    // Whether the window may close now; asks when something would be lost.
    bool mayClose() { return mayLeave(Leaving::Quitting); }
    // Whether another picture may take the colouring's place; asks likewise.
    bool mayOpenOver() { return mayLeave(Leaving::Opening); }
    // From now on every close goes through unasked: the session is ending
    // (the logout must not wait for a pupil who is gone), or a teacher ends
    // the program.
    void stopAsking() { m_asking = false; }
    // Saving switched off: the question offers only to quit or to stay.
    void setSavingAllowed(bool allowed) { m_savingAllowed = allowed; }

    // The question; tests answer it themselves.
    std::function<QuitChoice(bool savingAllowed, Leaving leaving)> ask;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mayLeave(Leaving leaving);

    QWidget& m_window;
    std::function<bool()> m_hasUnsavedChanges;
    std::function<bool()> m_save;
    bool m_asking = true;
    bool m_savingAllowed = true;
};

}  // namespace prismela
