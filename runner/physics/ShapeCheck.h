// Checks of shapes and mass data before they reach the physics library, whose own checks end the process:
// each answers null when the input is usable, else a short reason.
#pragma once
#include <box2d/box2d.h>

#include <cstdint>

// Lengths beyond this many metres are refused (they overflow the library's sums).
constexpr float PHYSICS_MAX_COORDINATE = 100000.0f;

const char* Shape_CheckCircle(float radius);
const char* Shape_CheckPolygon(const b2Vec2* points, int32_t count);
const char* Shape_CheckEdge(b2Vec2 a, b2Vec2 b);
const char* Shape_CheckChain(const b2Vec2* points, int32_t count, bool loop);
// A dynamic body's mass about its centre must stay clearly positive when the library moves it to the origin.
const char* Shape_CheckPolygonMass(const b2Vec2* points, int32_t count);
// Mass data for a body: the library requires inertia above mass x |centre|^2.
const char* Shape_CheckMassData(float mass, float centreX, float centreY, float inertia);
bool Shape_Finite(float v);
