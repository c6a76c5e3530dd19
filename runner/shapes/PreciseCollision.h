// Precise collision: the per-pixel tests over sprite masks, which the instances' collision tests call once
// the bounding boxes overlap; a sprite without masks is solid in its box.
#pragma once
#include <cstdint>

#include "runner/shapes/CollisionPose.h"

class SpriteShape;

struct PreciseBox {
    int32_t left, top, right, bottom; // room pixels, right and bottom inclusive
};

bool PreciseCollision(const SpriteShape* sprite1, int32_t frame1, const PreciseBox& box1, int32_t x1, int32_t y1,
                      float xscale1, float yscale1, float angle1, const SpriteShape* sprite2, int32_t frame2,
                      const PreciseBox& box2, int32_t x2, int32_t y2, float xscale2, float yscale2, float angle2);
bool Sprite_PreciseCollisionPoint(SpriteShape* sprite, int32_t frame, const PreciseBox& box, int32_t x, int32_t y,
                                  float xscale, float yscale, float angle, int32_t px, int32_t py);
bool Sprite_PreciseCollisionRectangle(SpriteShape* sprite, int32_t frame, const PreciseBox& box, int32_t x, int32_t y,
                                      float xscale, float yscale, float angle, const PreciseBox& rect);
bool Sprite_PreciseCollisionEllipse(SpriteShape* sprite, int32_t frame, const PreciseBox& box, int32_t x, int32_t y,
                                    float xscale, float yscale, float angle, const PreciseBox& rect);
// Called with x1 <= x2.
bool Sprite_PreciseCollisionLine(SpriteShape* sprite, int32_t frame, const PreciseBox& box, int32_t x, int32_t y,
                                 float xscale, float yscale, float angle, int32_t lx1, int32_t ly1, int32_t lx2, int32_t ly2);

// The same over an instance's pose, the sprite found in the shape table (no sprite there: a hit).
bool Shape_PrecisePoint(const CollisionPose& pose, int32_t px, int32_t py);
bool Shape_PreciseRectangle(const CollisionPose& pose, const CollisionBox& rect);
bool Shape_PreciseEllipse(const CollisionPose& pose, const CollisionBox& rect);
// Either end first.
bool Shape_PreciseLine(const CollisionPose& pose, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
bool Shape_PrecisePair(const CollisionPose& a, const CollisionPose& b);
