// pelladon-first-paint IDLE_MS PROGRAM [ARGS...]: starts PROGRAM and prints the time from its start
// to the first drawing into one of its top-level windows (as the X server's damage reports show it)
// and, IDLE_MS later, its resident memory. One line: "first_paint_ms <ms> idle_rss_kib <KiB>".
// Then ends the program. Runs on any X display, a virtual one under xvfb-run included.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

long ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// The processor time of the process's main thread so far, in milliseconds.
double MainThreadCpuMs(pid_t pid) {
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
    double ns = -1;
    schedstat >> ns;
    return ns / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: pelladon-first-paint IDLE_MS PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    const long idleMs = std::strtol(argv[1], nullptr, 10);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("pelladon-first-paint: cannot open the display\n", stderr);
        return 1;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fputs("pelladon-first-paint: the X server has no DAMAGE extension\n", stderr);
        return 1;
    }
    // Top-level windows are children of the root: each is watched from its creation, before it
    // can be drawn into.
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        std::perror("pelladon-first-paint: exec");
        _exit(127);
    }

    std::set<Window> mapped;
    double firstPaintMs = -1;
    double firstPaintCpuMs = -1;
    while (firstPaintMs < 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify) {
            mapped.insert(event.xmap.window);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            // A window of a real size: not one of the toolkit's unseen helper windows.
            if (mapped.count(damage.drawable) != 0 && damage.geometry.width > 100) {
                firstPaintMs = std::chrono::duration<double, std::milli>(
                                   std::chrono::steady_clock::now() - start)
                                   .count();
                firstPaintCpuMs = MainThreadCpuMs(pid);
            }
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(idleMs));
    const long rss = ResidentKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    std::printf("first_paint_ms %.1f first_paint_cpu_ms %.1f idle_rss_kib %ld\n", firstPaintMs,
                firstPaintCpuMs, rss);
    return 0;
}
