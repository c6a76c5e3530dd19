// What the instances' collision tests hand the precise tests once the bounding boxes overlap: the collision
// sprite, its frame, the instance's box, rounded position, scales and angle.
#pragma once
#include <cstdint>

struct CollisionBox {
    int32_t left, top, right, bottom;
};

struct CollisionPose {
    int32_t sprite, frame;
    CollisionBox box;
    int32_t x, y;
    float xscale, yscale, angle;
};
