// Built-ins of the Game family that work on instances: motion and placement, collision and instance
// queries, creation, destruction and activation, and motion planning; with the direct-call entry points
// that compiled game code calls without the built-in table.
#pragma once
#include <cstdint>

class CInstance;

// Registrars, in the family's order. instance_create exists only for data files of the older format.
void InitMotionFunctions();
void InitPlanningFunctions();
void InitQueryFunctions();
void InitInstanceFunctions(bool newerDataFormat);
// All four in order.
void InitInstanceGameFunctions(bool newerDataFormat);

// Direct calls of compiled code.
uint8_t Builtin_PlaceFree(CInstance* self, float x, float y);
uint8_t Builtin_InstanceExists(CInstance* self, CInstance* other, int32_t target);
int32_t Builtin_InstanceCreate(float x, float y, int32_t objectIndex);
void Builtin_InstanceDestroy(CInstance* instance);

// Results shared by the families: an instance as its id, or noone (-4).
double Builtin_InstanceIdOrNoone(const CInstance* instance);
