// The game's application surface read back as the window would show it (blue, green, red, spare a pixel):
// the view's 1280 columns at a pixel a room pixel, the narrower test screen's columns stretched back.
#pragma once
#include "runner/graphics/GraphicsState.h"
#include "runner/graphics/surface/Surface.h"
#include "tests/game/window/WindowPicture.h"

#include <cstdint>
#include <vector>

inline WindowPicture SurfaceAsWindowPicture()
{
    std::vector<uint32_t> argb;
    int w = g_AppSurface.width, h = g_AppSurface.height;
    Surface_ReadPixels(g_AppSurface.id, 0, 0, w, h, &argb);
    WindowPicture picture;
    picture.width = 1280;
    picture.height = h;
    picture.bgrx.resize(size_t(picture.width) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < picture.width; ++x) {
            uint32_t p = argb[size_t(y) * size_t(w) + size_t(x * w / picture.width)];
            uint8_t* out = &picture.bgrx[(size_t(y) * size_t(picture.width) + size_t(x)) * 4];
            out[0] = uint8_t(p), out[1] = uint8_t(p >> 8), out[2] = uint8_t(p >> 16), out[3] = 255;
        }
    return picture;
}
