// Precise collision: the per-pixel tests the instance collision code calls once bounding boxes overlap, and
// the hooks that hand sprite fields and these tests to the instance layer.
#pragma once
#include <cstdint>

#include "runner/instance/CollisionPrecise.h"

class CSprite;

struct PreciseBox {
    int32_t left, top, right, bottom; // room pixels, right and bottom inclusive
};

bool PreciseCollision(const CSprite* sprite1, int32_t frame1, const PreciseBox& box1, int32_t x1, int32_t y1,
                      float xscale1, float yscale1, float angle1, const CSprite* sprite2, int32_t frame2,
                      const PreciseBox& box2, int32_t x2, int32_t y2, float xscale2, float yscale2, float angle2);
bool Sprite_PreciseCollisionPoint(CSprite* sprite, int32_t frame, const PreciseBox& box, int32_t x, int32_t y, float xscale,
                                  float yscale, float angle, int32_t px, int32_t py);
bool Sprite_PreciseCollisionRectangle(CSprite* sprite, int32_t frame, const PreciseBox& box, int32_t x, int32_t y,
                                      float xscale, float yscale, float angle, const PreciseBox& rect);
bool Sprite_PreciseCollisionEllipse(CSprite* sprite, int32_t frame, const PreciseBox& box, int32_t x, int32_t y,
                                    float xscale, float yscale, float angle, const PreciseBox& rect);
// Called with x1 <= x2.
bool Sprite_PreciseCollisionLine(CSprite* sprite, int32_t frame, const PreciseBox& box, int32_t x, int32_t y, float xscale,
                                 float yscale, float angle, int32_t lx1, int32_t ly1, int32_t lx2, int32_t ly2);

// What the instance layer asks of sprites and backgrounds (the wiring step hands these up): a sprite's
// fields, a background's size, and the precise tests.
struct SpriteInfo;
bool Sprite_InstanceInfo(int32_t sprite, SpriteInfo* out);
bool Background_Size(int32_t background, int32_t* width, int32_t* height);
CollisionPreciseHooks Sprite_PreciseTests();
