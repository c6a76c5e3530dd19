// An instance's own body, made from its object's physics settings, and its removal.
#pragma once
#include <cstdint>

class CInstance;
class CPhysicsFixture;
class CPhysicsWorld;

// Fills the record from the instance's object (points in metres, scaled by the instance's image scale) and
// gives the body offset in pixels; false (after its message) when the object's shape data are unusable.
bool Physics_FixtureFromObject(const CInstance* instance, float metresPerPixel, CPhysicsFixture* record,
                               float* offsetX, float* offsetY);
// Makes the body when the object uses physics, the instance's sprite exists and there is a world.
void Physics_CreateInstanceBody(CInstance* instance, CPhysicsWorld* world);
// Deletes the instance's body (and its fixtures) and clears its pointer.
void Physics_DestroyInstanceBody(CInstance* instance);
