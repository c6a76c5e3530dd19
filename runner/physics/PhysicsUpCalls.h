// The physics library's one up-call table: the running room and its world belong to the rooms library above it.
#pragma once
#include <cstdint>

class CPhysicsWorld;

struct PhysicsUpCalls {
    bool (*roomExists)() = nullptr;
    CPhysicsWorld* (*currentWorld)() = nullptr;
    // The room's frame rate (the frame clock's in the newer data format), truncated.
    int32_t (*roomRate)() = nullptr;
    // The current room takes the new world (it had none).
    void (*adoptWorld)(CPhysicsWorld* world) = nullptr;
};
extern PhysicsUpCalls g_PhysicsUpCalls;

inline bool Physics_RoomExists() { return g_PhysicsUpCalls.roomExists && g_PhysicsUpCalls.roomExists(); }
inline CPhysicsWorld* Physics_CurrentWorld() { return g_PhysicsUpCalls.currentWorld ? g_PhysicsUpCalls.currentWorld() : nullptr; }
inline int32_t Physics_RoomRate() { return g_PhysicsUpCalls.roomRate ? g_PhysicsUpCalls.roomRate() : 0; }
