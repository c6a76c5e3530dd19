// Would the self instance's body, placed at a point and angle, overlap another instance's body as it is now.
#pragma once
#include <box2d/box2d.h>

class CInstance;

// p in metres, angle in radians (the library's sense); false when either instance has no body.
bool Physics_TestOverlap(CInstance* self, CInstance* other, b2Vec2 p, float angle);
