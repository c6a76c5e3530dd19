// Screen capture for the screenshot test: waits until the screen's centre pixel is no longer black (the
// runner has drawn), then writes the whole root window as a binary PPM. Exit code 0 on success.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.ppm\n", argv[0]);
        return 2;
    }
    Display* display = nullptr;
    for (int attempt = 0; attempt < 100 && !display; ++attempt) {
        display = XOpenDisplay(nullptr);
        if (!display) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!display) return 3;
    Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    int width = attributes.width, height = attributes.height;
    XImage* image = nullptr;
    // Up to ten seconds for the first frame to show.
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (image) XDestroyImage(image);
        image = XGetImage(display, root, 0, 0, width, height, AllPlanes, ZPixmap);
        if (image && (XGetPixel(image, width / 2, height / 2) & 0xFFFFFF) != 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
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
    return 0;
}
