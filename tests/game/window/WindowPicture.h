// A picture of a window as the X server holds it (blue, green, red and a spare byte a pixel, top row
// first), and the pixel counts the window tests read it by.
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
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
