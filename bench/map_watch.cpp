// Times a program from exec until its first top-level window is mapped and painted, from the
// outside: the watcher is an ordinary X client that sees the window's creation and mapping on
// the root window and the first drawing into it through the DAMAGE extension. Nothing is added
// to the program timed. It prints the milliseconds and ends the program.
// With --shot FILE MS it also waits MS milliseconds after the first paint and saves the
// window's pixels as a PPM picture, to compare the program's drawing before and after a change.
// With --clicks X Y MS it presses the mouse button at (X, Y) of the painted window again and
// again for MS milliseconds after the first paint, each time moving off before the release so
// that the press changes nothing, and prints the longest time a press or a move off waited
// until the window drew its answer there (the button going down or up).
// The watcher never waits for ever: every wait has a deadline (--timeout S, default 30 s for
// the whole run), X errors on windows it cannot watch are ignored, and the program it started
// (its whole process group) is ended on every way out.
// Usage: bench_map_watch [--timeout S] [--shot FILE MS | --clicks X Y MS] PROGRAM [ARGS...]
// (DISPLAY must name a server without a window manager, as Xvfb is, so that top-level windows
// are children of the root)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {

// libXdamage's and libXtst's calls, looked up at run time: the run-time libraries are on every
// desktop, their headers are not.
using QueryExtension = Bool (*)(Display*, int*, int*);
using QueryVersion = Status (*)(Display*, int*, int*);
using CreateDamage = XID (*)(Display*, Drawable, int);
using FakeMotion = int (*)(Display*, int, int, int, unsigned long);
using FakeButton = int (*)(Display*, unsigned int, Bool, unsigned long);
constexpr int kReportRawRectangles = 0;  // XDamageReportRawRectangles
constexpr int kReportNonEmpty = 3;       // XDamageReportNonEmpty

// XDamageNotifyEvent, as libXdamage lays it out.
struct DamageNotify {
    int type;
    unsigned long serial;
    Bool send_event;
    Display* display;
    Drawable drawable;
    XID damage;
    int level;
    Bool more;
    Time timestamp;
    XRectangle area;
    XRectangle geometry;
};

using Clock = std::chrono::steady_clock;

pid_t child = 0;
int xErrors = 0;

int ignoreError(Display*, XErrorEvent*) {
    // BadMatch from XDamageCreate on an input-only window, BadWindow on one already gone:
    // such windows are not the one timed, so they are let go.
    ++xErrors;
    return 0;
}

// Ends the program started and its children: a polite request, then, after a grace time, for
// good.
void endChild() {
    if (child <= 0) return;
    kill(-child, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child) {
            kill(-child, SIGKILL);  // anything it left behind in its group
            child = 0;
            return;
        }
        usleep(10000);
    }
    kill(-child, SIGKILL);
    waitpid(child, nullptr, 0);
    child = 0;
}

void onSignal(int) {
    if (child > 0) kill(-child, SIGKILL);
    _exit(3);
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Waits for the next X event until the deadline; false when it has passed.
bool nextEvent(Display* display, XEvent& event, Clock::time_point deadline) {
    while (XPending(display) == 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(std::min<long long>(left, 100)));
    }
    XNextEvent(display, &event);
    return true;
}

void savePicture(Display* display, Window window, const char* file) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0) return;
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

int fail(const char* what) {
    std::fprintf(stderr, "bench_map_watch: %s\n", what);
    endChild();
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    const char* shotFile = nullptr;
    int shotDelayMs = 0;
    int clickX = -1;
    int clickY = -1;
    int clickForMs = 0;
    double timeoutS = 30;
    int first = 1;
    for (;;) {
        const std::string option = first < argc ? argv[first] : "";
        if (option == "--timeout" && first + 1 < argc) {
            timeoutS = std::atof(argv[first + 1]);
            first += 2;
        } else if (option == "--shot" && first + 2 < argc) {
            shotFile = argv[first + 1];
            shotDelayMs = std::atoi(argv[first + 2]);
            first += 3;
        } else if (option == "--clicks" && first + 3 < argc) {
            clickX = std::atoi(argv[first + 1]);
            clickY = std::atoi(argv[first + 2]);
            clickForMs = std::atoi(argv[first + 3]);
            first += 4;
        } else {
            break;
        }
    }
    if (argc <= first) {
        std::fprintf(stderr,
                     "usage: %s [--timeout S] [--shot FILE MS | --clicks X Y MS] PROGRAM "
                     "[ARGS...]\n",
                     argv[0]);
        return 2;
    }
    void* damageLib = dlopen("libXdamage.so.1", RTLD_NOW);
    if (damageLib == nullptr) return fail("libXdamage.so.1 not found");
    auto queryExtension =
        reinterpret_cast<QueryExtension>(dlsym(damageLib, "XDamageQueryExtension"));
    auto queryVersion = reinterpret_cast<QueryVersion>(dlsym(damageLib, "XDamageQueryVersion"));
    auto createDamage = reinterpret_cast<CreateDamage>(dlsym(damageLib, "XDamageCreate"));
    FakeMotion fakeMotion = nullptr;
    FakeButton fakeButton = nullptr;
    if (clickForMs > 0) {
        void* testLib = dlopen("libXtst.so.6", RTLD_NOW);
        if (testLib == nullptr) return fail("libXtst.so.6 not found");
        fakeMotion = reinterpret_cast<FakeMotion>(dlsym(testLib, "XTestFakeMotionEvent"));
        fakeButton = reinterpret_cast<FakeButton>(dlsym(testLib, "XTestFakeButtonEvent"));
    }

    XSetErrorHandler(ignoreError);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return fail("no X display");
    int damageEvent = 0;
    int damageError = 0;
    if (!queryExtension(display, &damageEvent, &damageError)) {
        return fail("the X server has no DAMAGE extension");
    }
    int major = 1;
    int minor = 1;
    queryVersion(display, &major, &minor);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    signal(SIGTERM, onSignal);
    signal(SIGINT, onSignal);
    signal(SIGHUP, onSignal);
    const auto start = Clock::now();
    const auto deadline =
        start + std::chrono::milliseconds(static_cast<long long>(timeoutS * 1000));
    child = fork();
    if (child == 0) {
        setpgid(0, 0);  // its own group, so that ending it ends what it started
        execvp(argv[first], argv + first);
        _exit(127);
    }
    setpgid(child, child);

    std::set<Window> mapped;
    Window paintedWindow = 0;
    double mappedAt = -1;
    double paintedAt = -1;
    const int level = clickForMs > 0 ? kReportRawRectangles : kReportNonEmpty;
    while (paintedAt < 0) {
        XEvent event;
        if (!nextEvent(display, event, deadline)) return fail("no window painted in time");
        if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
            !event.xcreatewindow.override_redirect) {
            // Watched from its creation, so that no drawing after the mapping is missed.
            createDamage(display, event.xcreatewindow.window, level);
        } else if (event.type == MapNotify && event.xmap.event == root &&
                   !event.xmap.override_redirect) {
            mapped.insert(event.xmap.window);
            if (mappedAt < 0) mappedAt = msSince(start);
        } else if (event.type == damageEvent && mapped.count(event.xany.window) != 0) {
            paintedAt = msSince(start);
            paintedWindow = event.xany.window;
        }
    }

    if (clickForMs > 0) {
        // Presses at the spot until the time is up; each press and each move off waits for
        // the window's drawing over the spot.
        const auto painted = Clock::now();
        const auto until = painted + std::chrono::milliseconds(clickForMs);
        double longest = 0;
        int answered = 0;
        int x = 0;
        int y = 0;
        Window ignored = 0;
        XTranslateCoordinates(display, paintedWindow, root, clickX, clickY, &x, &y, &ignored);
        auto answer = [&]() -> double {
            const auto sent = Clock::now();
            XFlush(display);
            const auto giveUp = std::min(deadline, sent + std::chrono::seconds(5));
            for (;;) {
                XEvent event;
                if (!nextEvent(display, event, giveUp)) return -1;
                if (event.type != damageEvent || event.xany.window != paintedWindow) continue;
                const auto& d = reinterpret_cast<const DamageNotify&>(event);
                if (d.area.x <= clickX && clickX < d.area.x + d.area.width && d.area.y <= clickY &&
                    clickY < d.area.y + d.area.height) {
                    return msSince(sent);
                }
            }
        };
        auto drain = [&](int ms) {
            const auto until = Clock::now() + std::chrono::milliseconds(ms);
            XEvent event;
            while (nextEvent(display, event, until)) {
            }
        };
        while (Clock::now() < until) {
            fakeMotion(display, -1, x, y, 0);
            XFlush(display);
            drain(5);
            fakeButton(display, 1, True, 0);
            const double pressWait = answer();
            fakeMotion(display, -1, x + 200, y + 200, 0);
            const double offWait = answer();
            fakeButton(display, 1, False, 0);
            XFlush(display);
            if (pressWait < 0 || offWait < 0) return fail("a press was not answered in time");
            longest = std::max({longest, pressWait, offWait});
            answered += 2;
            drain(10);
        }
        std::printf("%.1f %d\n", longest, answered);
    } else {
        std::printf("%.1f %.1f\n", paintedAt, mappedAt);
    }
    if (shotFile != nullptr) {
        usleep(static_cast<useconds_t>(shotDelayMs) * 1000);
        savePicture(display, paintedWindow, shotFile);
    }
    endChild();
    XCloseDisplay(display);
    return 0;
}
