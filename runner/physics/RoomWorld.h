// The running room's physics world, as the physics built-ins find it: in the room's header
// (`g_Instance.builtins.room`, set by rooms at room entry and cleared at exit), with its rate.
#pragma once
#include <cstdint>

#include "runner/instance/EventRoom.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"

class CPhysicsWorld;

inline bool Physics_RoomExists() { return g_Instance.builtins.room != nullptr; }
inline CPhysicsWorld* Physics_CurrentWorld() { return g_Instance.builtins.room ? g_Instance.builtins.room->physicsWorld : nullptr; }
// The room's frame rate (the frame clock's in the newer data format), truncated; 0 without a room.
inline int32_t Physics_RoomRate() { return Event_RoomFrameRate(); }
