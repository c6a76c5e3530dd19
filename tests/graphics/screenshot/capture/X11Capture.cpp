// Screen capture for the screenshot test: waits for the frame it is told of, then writes the whole root window
// as a binary PPM.
//
//     vexa_x11_capture OUTPUT.ppm colour RRGGBB   the screen's centre pixel has that colour (a room's)
//     vexa_x11_capture OUTPUT.ppm title TEXT      a window of that title shows, uncovered at its centre, and has
//                                                 drawn there (its centre pixel is no longer black)
//
// Any other window, a message box say, is not the frame: after ten seconds without it the last screen is
// written all the same and the exit code is 6. Exit code 0 on success.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

// Windows come and go while the runner starts (its toolkit makes and drops a few before the game's own), so a
// window listed a moment ago may be gone by the time it is asked about. Xlib's own handler ends the program on
// that; this one lets the call fail, and the caller takes a failed call as "not that window".
int IgnoreVanishedWindows(Display*, XErrorEvent*)
{
    return 0;
}

// The top-level window called `title`, or 0.
Window FindTitled(Display* display, Window root, const char* title)
{
    Window rootBack = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, root, &rootBack, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name) { // fails if the window has just gone
            if (std::strcmp(name, title) == 0) found = children[i];
            XFree(name);
        }
    }
    if (children) XFree(children);
    return found;
}

// Whether the window called `title` is up, the top one at its centre, with something drawn there.
bool TitledWindowDrawn(Display* display, Window root, const char* title, XImage* screen)
{
    Window window = FindTitled(display, root, title);
    XWindowAttributes attributes;
    if (!window || !XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
    int x = 0, y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(display, window, root, attributes.width / 2, attributes.height / 2, &x, &y, &child))
        return false;
    Window top = 0;
    int ignoredX = 0, ignoredY = 0;
    XTranslateCoordinates(display, root, root, x, y, &ignoredX, &ignoredY, &top);
    return top == window && (XGetPixel(screen, x, y) & 0xFFFFFF) != 0;
}

} // namespace

int main(int argc, char** argv)
{
    const bool byColour = argc == 4 && std::strcmp(argv[2], "colour") == 0;
    const bool byTitle = argc == 4 && std::strcmp(argv[2], "title") == 0;
    if (!byColour && !byTitle) {
        std::fprintf(stderr, "usage: %s OUTPUT.ppm colour RRGGBB | title TEXT\n", argv[0]);
        return 2;
    }
    const unsigned long colour = byColour ? std::strtoul(argv[3], nullptr, 16) : 0;
    Display* display = nullptr;
    for (int attempt = 0; attempt < 100 && !display; ++attempt) {
        display = XOpenDisplay(nullptr);
        if (!display) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!display) return 3;
    XSetErrorHandler(IgnoreVanishedWindows);
    Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    int width = attributes.width, height = attributes.height;
    XImage* image = nullptr;
    bool shown = false;
    // Up to ten seconds for the frame to show.
    for (int attempt = 0; attempt < 200 && !shown; ++attempt) {
        if (image) XDestroyImage(image);
        image = XGetImage(display, root, 0, 0, width, height, AllPlanes, ZPixmap);
        if (!image) break;
        shown = byColour ? (XGetPixel(image, width / 2, height / 2) & 0xFFFFFF) == colour
                         : TitledWindowDrawn(display, root, argv[3], image);
        if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!image) return 4;
    FILE* out = std::fopen(argv[1], "wb");
    if (!out) return 5;
    std::fprintf(out, "P6\n%d %d\n255\n", width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned long p = XGetPixel(image, x, y);
            unsigned char rgb[3] = {(unsigned char)(p >> 16), (unsigned char)(p >> 8), (unsigned char)p};
            std::fwrite(rgb, 1, 3, out);
        }
    std::fclose(out);
    XDestroyImage(image);
    XCloseDisplay(display);
    return shown ? 0 : 6;
}
