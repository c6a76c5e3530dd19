// The second stage of the collision tests: per-pixel and skeleton tests, supplied by the sprite layer through
// the instance up-calls (InstanceHooks.h). Every hook may be absent; an absent hook answers that the bounding
// boxes suffice (a hit).
#pragma once
#include <cstdint>

class CInstance;

struct CollisionBox {
    int32_t left, top, right, bottom;
};

// What the instance-side tests pass along: the collision sprite, its frame, the instance's box,
// rounded position, scales and angle.
struct CollisionPose {
    int32_t sprite, frame;
    CollisionBox box;
    int32_t x, y;
    float xscale, yscale, angle;
};

struct CollisionPreciseHooks {
    bool (*point)(const CollisionPose& pose, int32_t px, int32_t py) = nullptr;
    bool (*rectangle)(const CollisionPose& pose, const CollisionBox& rect) = nullptr;
    bool (*ellipse)(const CollisionPose& pose, const CollisionBox& rect) = nullptr;
    bool (*line)(const CollisionPose& pose, int32_t x1, int32_t y1, int32_t x2, int32_t y2) = nullptr;
    bool (*pair)(const CollisionPose& a, const CollisionPose& b) = nullptr;
};
