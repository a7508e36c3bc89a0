// windowwatch: starts a program on an X display and reports when its main window first shows pixels.
//
//   windowwatch [--title TEXT] [--settle MS] [--timeout S] [--shot FILE] [--click-splash]
//               -- PROGRAM [ARGUMENTS...]
//
// Time zero is just before the program is started, so the figures are those of the whole process:
// loading the executable and its libraries, the program's start-up, mapping the window and its first
// paint. The watcher asks the server for damage reports on every top-level window as soon as it is
// created, so the first drawing into the window is seen however early it comes. The window is the first
// mapped top-level window whose title contains TEXT ("Ponderix" unless given) and that is an ordinary
// window: not a dialog or message box over another window, not a splash window. With --click-splash a
// splash window (the intro) is clicked as soon as it is mapped, which closes it, and the time it was
// mapped is reported as splash_ms.
//
// Printed on standard output, one figure a line:
//   mapped_ms   when the window was mapped
//   painted_ms  when the first pixels were drawn into it
//   cpu_ms      the processor time the program had used by then (all threads; in steps of the kernel's
//               clock tick, 10 ms), less disturbed by other load on the machine than the times above
//   vmrss_kb    resident memory of the process MS milliseconds (--settle, default 500) after the paint,
//   vmhwm_kb    and the most it was resident until then
// With --shot, what the window shows at the first paint is written to FILE (a PPM picture). Then the
// program is ended with SIGTERM. Exit status 1 when the window did not show within S seconds
// (--timeout, default 30) or the program ended first.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The window's title: _NET_WM_NAME (UTF-8) or else WM_NAME.
std::string titleOf(Display* display, Window window) {
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &items, &after,
                           &data) == Success &&
        data) {
        title.assign(reinterpret_cast<char*>(data), items);
        XFree(data);
    }
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(display, window, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

// The processor time a process has used so far (user and system, all threads), in milliseconds.
double processorTime(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    // The fields after the command name (which may hold blanks) in parentheses: utime is the 14th field.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0;
    for (int k = 3; k <= 15 && fields >> field; ++k)
        if (k == 14 || k == 15) ticks += std::stod(field);
    return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Whether a window carries the window type `type` (_NET_WM_WINDOW_TYPE_…) among its types.
bool hasWindowType(Display* display, Window window, const char* type) {
    const Atom property = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom wanted = XInternAtom(display, type, False);
    Atom actual = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, window, property, 0, 64, False, XA_ATOM, &actual, &format, &items, &after,
                           &data) == Success &&
        data) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long k = 0; k < items && !found; ++k)
            found = atoms[k] == wanted;
        XFree(data);
    }
    return found;
}

// An ordinary top-level window: not over another window (WM_TRANSIENT_FOR) and not of a special type.
bool isMainWindow(Display* display, Window window) {
    Window owner = None;
    if (XGetTransientForHint(display, window, &owner) && owner != None) return false;
    return !hasWindowType(display, window, "_NET_WM_WINDOW_TYPE_SPLASH") &&
           !hasWindowType(display, window, "_NET_WM_WINDOW_TYPE_DIALOG");
}

// Clicks the middle of a window with the first button, as a user closing a splash window would.
void click(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return;
    for (const int type : {ButtonPress, ButtonRelease}) {
        XEvent event{};
        event.xbutton.type = type;
        event.xbutton.display = display;
        event.xbutton.window = window;
        event.xbutton.root = DefaultRootWindow(display);
        event.xbutton.time = CurrentTime;
        event.xbutton.x = attributes.width / 2;
        event.xbutton.y = attributes.height / 2;
        event.xbutton.x_root = attributes.x + event.xbutton.x;
        event.xbutton.y_root = attributes.y + event.xbutton.y;
        event.xbutton.button = Button1;
        event.xbutton.same_screen = True;
        XSendEvent(display, window, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
    }
    XFlush(display);
}

// VmRSS and VmHWM of a process, in kB (0 when not found).
std::pair<long, long> residentMemory(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    long rss = 0;
    long hwm = 0;
    while (status >> key) {
        if (key == "VmRSS:") status >> rss;
        if (key == "VmHWM:") status >> hwm;
        status.ignore(1 << 16, '\n');
    }
    return {rss, hwm};
}

// Writes what the window shows as a binary PPM picture.
void writePicture(Display* display, Window window, const std::string& path) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return;
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return;
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << image->width << ' ' << image->height << "\n255\n";
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            const char rgb[3] = {static_cast<char>((pixel >> 16) & 0xFF),
                                 static_cast<char>((pixel >> 8) & 0xFF), static_cast<char>(pixel & 0xFF)};
            out.write(rgb, 3);
        }
    XDestroyImage(image);
}

int usage() {
    std::fprintf(
        stderr,
        "usage: windowwatch [--title TEXT] [--settle MS] [--timeout S] [--shot FILE] [--click-splash] -- "
        "PROGRAM [ARGS...]\n");
    return 2;
}

int xErrorIgnored(Display*, XErrorEvent*) {
    return 0; // a window may be gone before the watcher asks about it
}

} // namespace

int main(int argc, char** argv) {
    std::string wanted = "Ponderix";
    int settleMs = 500;
    int timeoutS = 30;
    std::string shot;
    bool clickSplash = false;
    int a = 1;
    for (; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg == "--") {
            ++a;
            break;
        }
        if (arg == "--click-splash") {
            clickSplash = true;
            continue;
        }
        if (a + 1 >= argc) return usage();
        if (arg == "--title")
            wanted = argv[++a];
        else if (arg == "--settle")
            settleMs = std::atoi(argv[++a]);
        else if (arg == "--shot")
            shot = argv[++a];
        else if (arg == "--timeout")
            timeoutS = std::atoi(argv[++a]);
        else
            return usage();
    }
    if (a >= argc) return usage();

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "windowwatch: cannot open the display\n");
        return 1;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "windowwatch: the display has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(xErrorIgnored);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        execvp(argv[a], argv + a);
        std::perror("windowwatch: exec");
        _exit(127);
    }

    std::map<Window, bool> mapped; // top-level windows seen, whether mapped
    double mappedMs = -1;
    double paintedMs = -1;
    double paintedCpuMs = 0;
    double splashMs = -1;
    Window window = None;
    const int fd = ConnectionNumber(display);
    bool ended = false;
    while (paintedMs < 0) {
        if (millisecondsSince(start) > timeoutS * 1000.0) break;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            ended = true;
            break;
        }
        if (XPending(display) == 0) {
            fd_set read;
            FD_ZERO(&read);
            FD_SET(fd, &read);
            timeval wait{0, 20000};
            select(fd + 1, &read, nullptr, nullptr, &wait);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            const Window w = event.xcreatewindow.window;
            mapped[w] = false;
            XDamageCreate(display, w, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && event.xmap.event == root) {
            const Window w = event.xmap.window;
            mapped[w] = true;
            if (clickSplash && hasWindowType(display, w, "_NET_WM_WINDOW_TYPE_SPLASH")) {
                if (splashMs < 0) splashMs = millisecondsSince(start);
                click(display, w);
            } else if (mappedMs < 0 && titleOf(display, w).find(wanted) != std::string::npos &&
                       isMainWindow(display, w)) {
                mappedMs = millisecondsSince(start);
            }
        } else if (event.type == UnmapNotify && event.xunmap.event == root) {
            mapped[event.xunmap.window] = false;
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            const double at = millisecondsSince(start);
            XDamageSubtract(display, damage.damage, None, None);
            const auto it = mapped.find(damage.drawable);
            if (it != mapped.end() && it->second &&
                titleOf(display, damage.drawable).find(wanted) != std::string::npos &&
                isMainWindow(display, damage.drawable)) {
                if (mappedMs < 0) mappedMs = at;
                paintedMs = at;
                paintedCpuMs = processorTime(pid);
                window = damage.drawable;
            }
        }
    }
    if (paintedMs < 0) {
        std::fprintf(stderr, ended ? "windowwatch: the program ended before its window showed\n"
                                   : "windowwatch: no window showed in time\n");
        if (!ended) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        return 1;
    }
    if (!shot.empty()) writePicture(display, window, shot);
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const auto [rss, hwm] = residentMemory(pid);
    std::printf("mapped_ms %.1f\npainted_ms %.1f\ncpu_ms %.0f\nvmrss_kb %ld\nvmhwm_kb %ld\n", mappedMs,
                paintedMs, paintedCpuMs, rss, hwm);
    if (splashMs >= 0) std::printf("splash_ms %.1f\n", splashMs);
    std::fflush(stdout);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
