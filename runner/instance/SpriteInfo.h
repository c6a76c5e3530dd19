// The fields of a sprite's shape (shapes/SpriteShape.h) that an instance's geometry, collisions and
// animation read, copied out of the shape table.
#pragma once
#include <cstdint>

struct SpriteInfo {
    int32_t width = 0, height = 0;
    int32_t xorigin = 0, yorigin = 0;
    int32_t bboxLeft = 0, bboxTop = 0, bboxRight = 0, bboxBottom = 0; // inclusive, in the sprite's frame
    int32_t frameCount = 0;
    bool precise = false;
    int32_t kind = 0; // 2: skeleton
};

// False (and out cleared) when the index names no sprite.
bool Sprite_GetInfo(int32_t sprite, SpriteInfo* out);
