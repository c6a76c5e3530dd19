// The physics family of built-ins: world, fixtures, bodies and joints.
#pragma once
#include <cstdint>

class CInstance;

// Registers the world, fixture and body built-ins, then the joint built-ins, then the particle built-ins.
void InitPhysicsFunctions();
void InitPhysicsJointFunctions();
void InitPhysicsParticleFunctions();

// Messages shared by the family.
extern const char* const PHYSICS_NO_WORLD;
extern const char* const PHYSICS_NO_BODY;
void Physics_Report(const char* message);
