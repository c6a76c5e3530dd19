// Who hears of an instance's move besides its box going stale: a collision pass under way, the collision tree.
#pragma once
#include "runner/instance/InstanceHooks.h"

struct MoveWatch;
// The innermost collision pass's watch of moved instances (CollisionPass.cpp); null while no pass watches.
extern MoveWatch* g_MoveWatch;

// Whether a move must be noted past the instance's own stale box.
inline bool Instance_MovesNoted() { return g_MoveWatch != nullptr || g_InstanceOptions.collisionTree; }
