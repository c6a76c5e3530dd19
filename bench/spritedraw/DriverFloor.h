// The floor under the sprite bench: the same moving sprites drawn straight on the GL driver with the least
// work a sprite can ask of it, so that the runner's count at 60 fps can be set against what the driver allows.
#pragma once
#include <cstdint>

struct DriverFloorSprite {
    float x, y;
    int   frame;  // 0 to 3, a 16 x 16 frame of the 64 x 16 page
};

// One frame of `count` sprites into a colour-only 1024 x 768 target (no depth or stencil buffer): cleared,
// four shared vertices and one texture read a sprite, normal blending, one pixel read back so that the
// rasteriser's work is inside the frame; no copy onto the window and no present. `page` is the 64 x 16 page
// (0xAARRGGBB), sent once. The GL bindings and states the device keeps are put back. False when the GL
// objects cannot be made.
bool DriverFloor_Frame(const DriverFloorSprite* sprites, int count, const uint32_t* page);
