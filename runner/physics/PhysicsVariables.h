// The phy_* body variables of instances: reads and writes of the instance's body in pixels, degrees and
// frames, with the world's scale and the room speed.
#pragma once
#include <cstdint>

#include "runner/instance/builtinvars/BuiltinVariableState.h"

class CInstance;
class CPhysicsWorld;

// False when the instance has no body, or the variable needs the world's scale and there is no world.
bool Physics_GetVariable(CInstance* self, PhysicsVariable which, CPhysicsWorld* world, int32_t roomSpeed, double* out);
bool Physics_SetVariable(CInstance* self, PhysicsVariable which, CPhysicsWorld* world, int32_t roomSpeed, double value);
// phy_collision_points, phy_collision_x/y[index], phy_col_normal_x/y[index] from the world's current contact;
// every other variable as Physics_GetVariable reads it.
bool Physics_GetIndexedVariable(CInstance* self, PhysicsVariable which, int32_t index, CPhysicsWorld* world,
                                int32_t roomSpeed, double* out);
