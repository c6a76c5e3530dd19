// The physics library's state: the fixture and joint records with the ids they hand out.
//
// Physics_Reset (the library table's "physics" row) assigns `g_Physics` fresh: fixtures first, then joints,
// both numbered from 1 again. The room's world goes with its room. The library's other state, and what puts
// it back:
// - The particles (`g_Effects`, particles/ParticleRecords.h): the "particles" row's Particle_ResetAll
//   deletes every type and system and assigns the state fresh but the shape textures and the white texture,
//   which the device's start-up makes and its shut-down deletes.
// - The running room's world is its header's (`g_Instance.builtins.room`, RoomWorld.h), owned by the room.
// - Constant: the messages of a call without a world or a body (`PHYSICS_NO_WORLD`, `PHYSICS_NO_BODY`).
#pragma once
#include <cstdint>
#include <map>
#include <memory>

class CPhysicsFixture;
struct CPhysicsJoint;

// Records by id; an id is handed out once per pass.
template <class Record>
struct PhysicsRecordTable {
    std::map<int32_t, std::unique_ptr<Record>> records;
    int32_t lastId = 0;
};

struct PhysicsState {
    PhysicsRecordTable<CPhysicsFixture> fixtures;
    PhysicsRecordTable<CPhysicsJoint> joints;
};
extern PhysicsState g_Physics;
