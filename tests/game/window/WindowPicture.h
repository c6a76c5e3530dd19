// A picture of a window as the X server holds it (blue, green, red and a spare byte a pixel, top row
// first), the pixel counts the window tests read it by, and its copy to a picture file for whoever looks
// into a flight.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

struct WindowPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> bgrx;

    struct Rgb {
        int r, g, b;
    };
    Rgb At(int x, int y) const
    {
        const uint8_t* p = &bgrx[(size_t(y) * size_t(width) + size_t(x)) * 4];
        return {p[2], p[1], p[0]};
    }
    // Pixels inside [x1, x2) x [y1, y2) for which `test` holds.
    int Count(int x1, int y1, int x2, int y2, const std::function<bool(int, int, int)>& test) const
    {
        int n = 0;
        for (int y = std::max(0, y1); y < std::min(height, y2); ++y)
            for (int x = std::max(0, x1); x < std::min(width, x2); ++x) {
                Rgb p = At(x, y);
                if (test(p.r, p.g, p.b)) ++n;
            }
        return n;
    }
};

// The picture written to `path` as a binary PPM (red, green, blue a pixel); nothing when it cannot be opened.
inline void WindowPicture_Save(const WindowPicture& picture, const std::string& path)
{
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fprintf(f, "P6\n%d %d\n255\n", picture.width, picture.height);
        for (size_t k = 0; k < picture.bgrx.size(); k += 4) {
            uint8_t rgb[3] = {picture.bgrx[k + 2], picture.bgrx[k + 1], picture.bgrx[k]};
            std::fwrite(rgb, 1, 3, f);
        }
        std::fclose(f);
    }
}
