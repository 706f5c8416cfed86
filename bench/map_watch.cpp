// Times a program from exec until its first top-level window is mapped and painted, from the
// outside: the watcher is an ordinary X client that sees the window's creation and mapping on
// the root window and the first drawing into it through the DAMAGE extension. Nothing is added
// to the program timed. It prints the milliseconds and ends the program (SIGTERM).
// With --shot FILE MS it also waits MS milliseconds after the first paint and saves the
// window's pixels as a PPM picture, to compare the program's drawing before and after a change.
// Usage: bench_map_watch [--shot FILE MS] PROGRAM [ARGS...]   (DISPLAY must name a server without a window
// manager, as Xvfb is, so that top-level windows are children of the root)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {

// libXdamage's two calls, looked up at run time: the run-time library is on every desktop,
// its header is not.
using QueryExtension = Bool (*)(Display*, int*, int*);
using CreateDamage = unsigned long (*)(Display*, Drawable, int);
constexpr int kReportNonEmpty = 3;  // XDamageReportNonEmpty

void savePicture(Display* display, Window window, const char* file) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) return;
    FILE* out = std::fopen(file, "wb");
    if (out != nullptr) {
        std::fprintf(out, "P6\n%d %d\n255\n", image->width, image->height);
        for (int y = 0; y < image->height; ++y) {
            for (int x = 0; x < image->width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16),
                                              static_cast<unsigned char>(pixel >> 8),
                                              static_cast<unsigned char>(pixel)};
                std::fwrite(rgb, 1, 3, out);
            }
        }
        std::fclose(out);
    }
    XDestroyImage(image);
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

int main(int argc, char* argv[]) {
    const char* shotFile = nullptr;
    int shotDelayMs = 0;
    int first = 1;
    if (argc > 3 && std::string(argv[1]) == "--shot") {
        shotFile = argv[2];
        shotDelayMs = std::atoi(argv[3]);
        first = 4;
    }
    if (argc <= first) {
        std::fprintf(stderr, "usage: %s [--shot FILE MS] PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    void* damageLib = dlopen("libXdamage.so.1", RTLD_NOW);
    if (damageLib == nullptr) {
        std::fprintf(stderr, "libXdamage.so.1 not found\n");
        return 2;
    }
    auto queryExtension =
        reinterpret_cast<QueryExtension>(dlsym(damageLib, "XDamageQueryExtension"));
    auto createDamage = reinterpret_cast<CreateDamage>(dlsym(damageLib, "XDamageCreate"));
    using QueryVersion = int (*)(Display*, int*, int*);
    auto queryVersion = reinterpret_cast<QueryVersion>(dlsym(damageLib, "XDamageQueryVersion"));

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!queryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 2;
    }
    int major = 1;
    int minor = 1;
    queryVersion(display, &major, &minor);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first], argv + first);
        _exit(127);
    }

    std::set<Window> mapped;
    Window paintedWindow = 0;
    double mappedAt = -1;
    double paintedAt = -1;
    while (paintedAt < 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
            !event.xcreatewindow.override_redirect) {
            // Watched from its creation, so that no drawing after the mapping is missed.
            createDamage(display, event.xcreatewindow.window, kReportNonEmpty);
        } else if (event.type == MapNotify && event.xmap.event == root &&
                   !event.xmap.override_redirect) {
            mapped.insert(event.xmap.window);
            if (mappedAt < 0) mappedAt = msSince(start);
        } else if (event.type == damageEvent && mapped.count(event.xany.window) != 0) {
            paintedAt = msSince(start);
            paintedWindow = event.xany.window;
        }
    }
    std::printf("%.1f %.1f\n", paintedAt, mappedAt);
    if (shotFile != nullptr) {
        usleep(static_cast<useconds_t>(shotDelayMs) * 1000);
        savePicture(display, paintedWindow, shotFile);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
