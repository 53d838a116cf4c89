#pragma once
#include <QObject>

namespace prismela {

class FullScreen;
class Settings;
class TForm1;

// What a school sets on the main window for a lesson: whether the pupils may
// quit, the teacher's way out, and full screen, entered and left with F11.
class Kiosk final : public QObject {
public:
    // Before the window is first shown: the close hint goes with it.
    Kiosk(TForm1& window, const Settings& settings);

protected:
    // The title bar's close, where the window manager still offers it, and
    // its keys do nothing while quitting is not allowed.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lockQuitting();
    void addTeacherKey(const QString& chord);
    void addFullScreenKey(bool available);

    TForm1& m_window;
    FullScreen* m_fullScreen;  // the window's child
};

}  // namespace prismela
