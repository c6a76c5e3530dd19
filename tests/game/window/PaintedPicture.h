// Window pictures painted by hand for the tests of what the pilot reads: a plain picture of one colour and
// boxes painted over it.
#pragma once
#include "tests/game/window/WindowPicture.h"

// A 1280 x 720 picture all of one colour.
inline WindowPicture PlainPicture(int r, int g, int b)
{
    WindowPicture p;
    p.width = 1280, p.height = 720;
    p.bgrx.assign(size_t(p.width) * size_t(p.height) * 4, 0);
    for (size_t k = 0; k < p.bgrx.size(); k += 4) p.bgrx[k] = uint8_t(b), p.bgrx[k + 1] = uint8_t(g), p.bgrx[k + 2] = uint8_t(r);
    return p;
}

// [x1, x2) x [y1, y2) painted in one colour.
inline void PaintBox(WindowPicture& p, int x1, int y1, int x2, int y2, int r, int g, int b)
{
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) {
            uint8_t* px = &p.bgrx[(size_t(y) * size_t(p.width) + size_t(x)) * 4];
            px[0] = uint8_t(b), px[1] = uint8_t(g), px[2] = uint8_t(r);
        }
}
