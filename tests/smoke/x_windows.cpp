// The one small X client of the tests that drive the real program on a virtual display:
//   x_windows wait TITLE SECONDS         waits until a top-level window with the title is shown
//   x_windows click TITLE X Y            a left click at client coordinates of that window
//                                        (of several with the title, the topmost)
//   x_windows close TITLE [SECONDS]      asks it to close, as a window manager's close box
//                                        does; with SECONDS, first waits that long for it to
//                                        appear and lets it settle
//   x_windows list                       the titles of the shown top-level windows, one a line
//   x_windows pixel X Y                  the colour of a screen pixel as "r g b"
//   x_windows dark TITLE X Y WIDTH HEIGHT  how many dark pixels (text, outlines) a rectangle
//                                        of the window's client area holds
//   x_windows colour TITLE X Y WIDTH HEIGHT R G B  how many pixels of exactly that colour
//                                        it holds
//   x_windows grab FILE                  the whole screen as a binary PPM picture
// The click is sent as core button events to the window itself, which Qt takes like a real
// click; it needs no X extension, so the normal suite needs nothing beyond libX11.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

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

// The topmost shown window with the title: the root's children come bottom to top, and of
// two boxes with one title stacked on each other only the top one takes input.
Window findWindow(Display* display, const std::string& title) {
    Window found = 0;
    for (const Shown& s : shownWindows(display)) {
        if (s.title == title) found = s.window;
    }
    return found;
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
                 "usage: x_windows wait TITLE SECONDS | click TITLE X Y | close TITLE [SECONDS] | "
                 "list | pixel X Y | dark TITLE X Y WIDTH HEIGHT | "
                 "colour TITLE X Y WIDTH HEIGHT R G B | grab FILE\n");
    return 2;
}

void rgbOf(unsigned long pixel, int& r, int& g, int& b) {
    r = static_cast<int>((pixel >> 16) & 0xff);
    g = static_cast<int>((pixel >> 8) & 0xff);
    b = static_cast<int>(pixel & 0xff);
}

bool waitFor(Display* display, const char* title, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (findWindow(display, title) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "x_windows: no window \"%s\" appeared\n", title);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

int pixel(Display* display, int x, int y) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return 1;
    int r = 0, g = 0, b = 0;
    rgbOf(XGetPixel(image, 0, 0), r, g, b);
    std::printf("%d %d %d\n", r, g, b);
    XDestroyImage(image);
    return 0;
}

// Prints how many pixels of a client rectangle of the window the test accepts.
template <typename Accept>
int countPixels(Display* display, const char* title, int x, int y, int width, int height,
                Accept accept) {
    const Window window = findWindow(display, title);
    if (window == 0 || width <= 0 || height <= 0) return 1;
    XImage* image = XGetImage(display, window, x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) return 1;
    int count = 0;
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            int r = 0, g = 0, b = 0;
            rgbOf(XGetPixel(image, i, j), r, g, b);
            if (accept(r, g, b)) ++count;
        }
    }
    XDestroyImage(image);
    std::printf("%d\n", count);
    return 0;
}

int grab(Display* display, const char* file) {
    const Window root = DefaultRootWindow(display);
    XWindowAttributes a;
    XGetWindowAttributes(display, root, &a);
    XImage* image = XGetImage(display, root, 0, 0, static_cast<unsigned>(a.width),
                              static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
    if (image == nullptr) return 1;
    std::FILE* out = std::fopen(file, "wb");
    if (out == nullptr) {
        XDestroyImage(image);
        return 1;
    }
    std::fprintf(out, "P6\n%d %d\n255\n", a.width, a.height);
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            int r = 0, g = 0, b = 0;
            rgbOf(XGetPixel(image, x, y), r, g, b);
            const unsigned char rgb[3] = {static_cast<unsigned char>(r),
                                          static_cast<unsigned char>(g),
                                          static_cast<unsigned char>(b)};
            std::fwrite(rgb, 1, 3, out);
        }
    }
    std::fclose(out);
    XDestroyImage(image);
    return 0;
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
        status = waitFor(display, argv[2], std::atoi(argv[3])) ? 0 : 1;
    } else if (command == "close" && argc == 4) {
        // The close a test ends the program with: the window may still be coming up.
        if (!waitFor(display, argv[2], std::atoi(argv[3]))) {
            status = 1;
        } else {
            std::printf("found window \"%s\"\n", argv[2]);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));  // let it settle
            sendClose(display, findWindow(display, argv[2]));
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
    } else if (command == "pixel" && argc == 4) {
        status = pixel(display, std::atoi(argv[2]), std::atoi(argv[3]));
    } else if (command == "dark" && argc == 7) {
        status = countPixels(display, argv[2], std::atoi(argv[3]), std::atoi(argv[4]),
                             std::atoi(argv[5]), std::atoi(argv[6]),
                             [](int r, int g, int b) { return r + g + b < 200; });
    } else if (command == "colour" && argc == 10) {
        const int wantR = std::atoi(argv[7]), wantG = std::atoi(argv[8]),
                  wantB = std::atoi(argv[9]);
        status = countPixels(display, argv[2], std::atoi(argv[3]), std::atoi(argv[4]),
                             std::atoi(argv[5]), std::atoi(argv[6]), [&](int r, int g, int b) {
                                 return r == wantR && g == wantG && b == wantB;
                             });
    } else if (command == "grab" && argc == 3) {
        status = grab(display, argv[2]);
    } else {
        status = usage();
    }
    XCloseDisplay(display);
    return status;
}
