// What the target argument of a physics built-in names: the room's live instances, an object's, one instance.
#pragma once
#include <cstdint>

class CInstance;

constexpr int32_t PHYSICS_TARGET_SELF = -1;
constexpr int32_t PHYSICS_TARGET_OTHER = -2;
constexpr int32_t PHYSICS_TARGET_ALL = -3;

// Calls visit for every live instance of the room (-3) or of the object and its descendants (an object
// index); false when the target is neither (an instance id, or an index that names no object).
bool Physics_ForEachTarget(int32_t target, void (*visit)(CInstance* instance, void* user), void* user);
// A joint built-in's instance argument: -1 self, -2 other, an instance id, or the first instance of an object.
CInstance* Physics_ResolveJointInstance(int32_t value, CInstance* self, CInstance* other);
