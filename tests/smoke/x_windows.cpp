// A small X client for the tests that drive the real program on a virtual display:
//   x_windows wait TITLE SECONDS   waits until a top-level window with the title is shown
//   x_windows click TITLE X Y      a left click at client coordinates of that window
//   x_windows close TITLE          asks it to close, as a window manager's close box does
//   x_windows list                 the titles of the shown top-level windows, one a line
// The click is sent as core button events to the window itself, which Qt takes like a real
// click; it needs no X extension, so the normal suite needs nothing beyond libX11.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string windowTitle(Display* display, Window window) {
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
        title.assign(reinterpret_cast<char*>(data), count);
    }
    if (data != nullptr) XFree(data);
    return title;
}

struct Shown {
    Window window;
    std::string title;
};

std::vector<Shown> shownWindows(Display* display) {
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned int count = 0;
    std::vector<Shown> shown;
    if (XQueryTree(display, root, &root, &parent, &children, &count) == 0) return shown;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) == 0) continue;
        if (attributes.map_state != IsViewable) continue;
        const std::string title = windowTitle(display, children[i]);
        if (!title.empty()) shown.push_back({children[i], title});
    }
    if (children != nullptr) XFree(children);
    return shown;
}

Window findWindow(Display* display, const std::string& title) {
    for (const Shown& s : shownWindows(display)) {
        if (s.title == title) return s.window;
    }
    return 0;
}

void sendButton(Display* display, Window window, int x, int y, bool press) {
    XEvent event;
    std::memset(&event, 0, sizeof event);
    Window child = 0;
    int rootX = 0, rootY = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY,
                          &child);
    event.xbutton.type = press ? ButtonPress : ButtonRelease;
    event.xbutton.window = window;
    event.xbutton.root = DefaultRootWindow(display);
    event.xbutton.x = x;
    event.xbutton.y = y;
    event.xbutton.x_root = rootX;
    event.xbutton.y_root = rootY;
    event.xbutton.button = Button1;
    event.xbutton.state = press ? 0 : Button1Mask;
    event.xbutton.same_screen = True;
    event.xbutton.time = CurrentTime;
    // No event mask: the event goes to the client that made the window, the program itself.
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

void sendClose(Display* display, Window window) {
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

int usage() {
    std::fprintf(stderr,
                 "usage: x_windows wait TITLE SECONDS | click TITLE X Y | close TITLE | list\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) return usage();
    const std::string command = argv[1];
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "x_windows: no X display\n");
        return 1;
    }
    int status = 0;
    if (command == "list") {
        for (const Shown& s : shownWindows(display)) std::printf("%s\n", s.title.c_str());
    } else if (command == "wait" && argc == 4) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[3]));
        while (findWindow(display, argv[2]) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                std::fprintf(stderr, "x_windows: no window \"%s\" appeared\n", argv[2]);
                status = 1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    } else if ((command == "click" && argc == 5) || (command == "close" && argc == 3)) {
        const Window window = findWindow(display, argv[2]);
        if (window == 0) {
            std::fprintf(stderr, "x_windows: no window \"%s\"\n", argv[2]);
            status = 1;
        } else if (command == "close") {
            sendClose(display, window);
        } else {
            const int x = std::atoi(argv[3]), y = std::atoi(argv[4]);
            sendButton(display, window, x, y, true);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            sendButton(display, window, x, y, false);
        }
    } else {
        status = usage();
    }
    XCloseDisplay(display);
    return status;
}
