// Counts the dark pixels (text, outlines) in a rectangle of a mapped top-level window found by
// its title: how a test on a real X server sees a mark appear or a reading grow.
// Usage: dark_pixels TITLE X Y WIDTH HEIGHT. Prints the count; exit status 1 when no window.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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

Window find(Display* display, Window root, const std::string& title) {
    Window parent = 0, rootReturn = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(display, root, &rootReturn, &parent, &children, &n)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < n && found == 0; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable &&
            windowTitle(display, children[i]) == title) {
            found = children[i];
        } else {
            found = find(display, children[i], title);
        }
    }
    if (children != nullptr) XFree(children);
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) return 2;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 2;
    const Window window = find(display, DefaultRootWindow(display), argv[1]);
    if (window == 0) return 1;
    const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
    const unsigned w = std::atoi(argv[4]), h = std::atoi(argv[5]);
    XImage* image = XGetImage(display, window, x, y, w, h, AllPlanes, ZPixmap);
    if (image == nullptr) return 1;
    int dark = 0;
    for (unsigned j = 0; j < h; ++j) {
        for (unsigned i = 0; i < w; ++i) {
            const unsigned long p = XGetPixel(image, static_cast<int>(i), static_cast<int>(j));
            const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            if (r + g + b < 200) ++dark;
        }
    }
    XDestroyImage(image);
    XCloseDisplay(display);
    std::printf("%d\n", dark);
    return 0;
}
