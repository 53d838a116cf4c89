// Start-up seen from outside: starts a command on the X server of $DISPLAY and
// waits for the first painted frames of its top-level windows, as the X server
// sees them (the first damage of each window once mapped).
//
// Usage: prismela_first_frames [--banner-only] BANNER_WIDTHxHEIGHT COMMAND [ARGUMENTS...]
// The banner is the window of the size given, the main window the first other
// one painted. Prints on one line the milliseconds from exec to the banner's
// first frame (-1 if none came), to the main window's, and the peak resident
// set of the command's process in KiB read when the main window's came; with
// --banner-only, only the first. The command is then ended.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

long peakResidentKiB(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    std::FILE* status = std::fopen(path.c_str(), "r");
    if (!status)
        return -1;
    long peak = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            peak = std::atol(line + 6);
    std::fclose(status);
    return peak;
}

// The command's windows come and go as they like: a damage or a window gone
// before its event was read is no reason to stop.
int ignoreError(Display*, XErrorEvent*)
{
    return 0;
}

pid_t launch(char** command)
{
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(command[0], command);
        std::perror(command[0]);
        _exit(127);
    }
    return pid;
}

void end(pid_t pid)
{
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// The windows made straight on the root, and the frames seen on them.
class FrameWatch {
public:
    FrameWatch(Display* display, int damageEvent, int bannerWidth, int bannerHeight)
        : m_display(display), m_damageEvent(damageEvent), m_bannerWidth(bannerWidth), m_bannerHeight(bannerHeight)
    {
    }

    enum class Frame { Nothing, Banner, Main };

    // Which window's first frame the event completes, if it does.
    Frame frameIn(const XEvent& event)
    {
        if (event.type == CreateNotify) {
            // Watched from its creation: its first paint may follow its map closely.
            const XCreateWindowEvent& created = event.xcreatewindow;
            XDamageCreate(m_display, created.window, XDamageReportNonEmpty);
            if (created.width == m_bannerWidth && created.height == m_bannerHeight)
                m_banners.insert(created.window);
        } else if (event.type == MapNotify) {
            m_mapped.insert(event.xmap.window);
        } else if (event.type == m_damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            XDamageSubtract(m_display, damage.damage, None, None);
            if (m_mapped.count(damage.drawable) != 0 && m_painted.insert(damage.drawable).second)
                return m_banners.count(damage.drawable) != 0 ? Frame::Banner : Frame::Main;
        }
        return Frame::Nothing;
    }

private:
    Display* m_display;
    int m_damageEvent;
    int m_bannerWidth;
    int m_bannerHeight;
    std::set<Window> m_banners;
    std::set<Window> m_mapped;
    std::set<Window> m_painted;
};

}  // namespace

int main(int argc, char** argv)
{
    const bool bannerOnly = argc > 1 && std::strcmp(argv[1], "--banner-only") == 0;
    const int first = bannerOnly ? 2 : 1;
    int bannerWidth = 0;
    int bannerHeight = 0;
    if (argc < first + 2 || std::sscanf(argv[first], "%dx%d", &bannerWidth, &bannerHeight) != 2) {
        std::fprintf(stderr, "usage: %s [--banner-only] BANNER_WIDTHxHEIGHT COMMAND [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    char** command = argv + first + 1;
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "no X server with the DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreError);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    FrameWatch watch(display, damageEvent, bannerWidth, bannerHeight);
    double bannerMs = -1;
    double mainMs = -1;
    long peak = -1;
    const auto done = [&] { return bannerOnly ? bannerMs >= 0 : mainMs >= 0; };
    const double start = nowMs();
    const pid_t pid = launch(command);
    constexpr double kPatienceMs = 30000;
    while (!done() && nowMs() - start < kPatienceMs) {
        if (!XPending(display)) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 100);
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                std::fprintf(stderr, "%s ended before its frames\n", command[0]);
                return 1;
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        const FrameWatch::Frame frame = watch.frameIn(event);
        if (frame == FrameWatch::Frame::Banner) {
            bannerMs = nowMs() - start;
        } else if (frame == FrameWatch::Frame::Main && mainMs < 0) {
            mainMs = nowMs() - start;
            peak = peakResidentKiB(pid);
        }
    }
    end(pid);
    if (!done()) {
        std::fprintf(stderr, "%s showed no first frame in time\n", command[0]);
        return 1;
    }
    if (bannerOnly)
        std::printf("%.3f\n", bannerMs);
    else
        std::printf("%.3f %.3f %ld\n", bannerMs, mainMs, peak);
    return 0;
}
