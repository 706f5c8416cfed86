// Waits for a mapped top-level window with the given title on the X display and asks it to
// close, as a window manager's close box does (WM_DELETE_WINDOW). Exit status 0 when sent.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

// Asks for the property as UTF8_STRING only, so a window without it, or with it in another type,
// yields an empty title.
std::string windowTitle(Display* display, Window window) {
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    // The length limit counts 32-bit units, so 1024 reads at most 4096 bytes; a longer title comes
    // back cut and cannot equal the full one.
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
        title.assign(reinterpret_cast<char*>(data), count);
    }
    if (data != nullptr) XFree(data);
    return title;
}

// Looks only at direct children of the root, which come bottom to top, and stops at the first
// match, so of two equal titles the lower window wins. Returns 0 when none matches.
Window findWindow(Display* display, const std::string& wanted) {
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, root, &root, &parent, &children, &count) == 0) return 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) == 0) continue;
        if (attributes.map_state == IsViewable && windowTitle(display, children[i]) == wanted) {
            found = children[i];
        }
    }
    if (children != nullptr) XFree(children);
    return found;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: close_window TITLE [SECONDS]\n");
        return 2;
    }
    const std::string title = argv[1];
    // With 0 seconds the deadline has already passed when the loop tests it, so no search is made
    // and the exit status is 1.
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 30;
    Display* display = nullptr;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    Window window = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        // Retried each round because the X server may still be starting; once open, the connection
        // is kept.
        if (display == nullptr) display = XOpenDisplay(nullptr);
        if (display != nullptr) window = findWindow(display, title);
        if (window != 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Also catches a display that never opened, so the code below has a valid connection.
    if (window == 0) {
        std::fprintf(stderr, "no window titled \"%s\" appeared\n", title.c_str());
        return 1;
    }
    std::printf("found window \"%s\"\n", title.c_str());
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // let it settle
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 makes the receiver read the data as longs: the protocol atom first, then the
    // timestamp.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return 0;
}
