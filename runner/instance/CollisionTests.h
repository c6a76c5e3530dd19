// Shape tests of instances: bounding box first, then the precise stage when asked and the sprite is precise.
#pragma once
#include <cstdint>

#include "runner/shapes/CollisionPose.h"

class CInstance;

// Instance against instance; false for the same instance or when either is marked for destruction.
bool Collision_Instance(CInstance* self, CInstance* other, bool precise);
// Whether the integer point lies in the ellipse inscribed in the integer rectangle.
bool EllipseContainsPoint(const CollisionBox& rect, double px, double py);
