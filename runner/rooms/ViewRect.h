// The view rectangle (room coordinates) an event walk, a view or a tile map draws through.
#pragma once

struct ViewRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};
