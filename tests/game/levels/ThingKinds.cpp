// The placed objects' kinds as tables: rock, relays, turrets, spawners, zones, the standing machines.
#include "tests/game/levels/ThingKinds.h"

#include "game/assets/AssetIndex.h"
#include "runner/instance/Instance.h"
#include "tests/game/levels/DoorKinds.h"
#include "tests/game/missions/PilotWorld.h"

#include <algorithm>
#include <vector>

namespace levels {

namespace {

using namespace assets;

// Sorts a placed instance into one kind by trying the lists below in a fixed order, and tells
// separately whether an object is one that stands. The lists hold exact object indices, so a child
// of a listed object does not match through its parent. Ancestry counts only where KindOf asks
// pilot::InstanceOf, and doors are settled by DoorKindOf. An object may be in several lists:
// KindOf gives the first match, while Stands looks at its own list alone.
bool In(const std::vector<int32_t>& objects, int32_t object)
{
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

// A blockout object missing here is not rock: if no other test takes it first, its descent from
// obj_Blockout_Parent makes it a Machine at the end of KindOf.
const std::vector<int32_t> kRockObjects = {
    obj_Blockout_LargeSquare, obj_BlockoutRampLeft,         obj_Blockout_Tri,           obj_Blockout_Tri_2,
    obj_Blockout_Oct,         obj_Blockout_Circle,          obj_Blockout_Diamond,       obj_Blockout_Square_NoPF,
    obj_Blockout_Cap_Ship,    obj_Blockout_Cap_Ship_Square, obj_Blockout_Cap_Ship_Diamond, obj_Cap_Ship_Blockout_Circle,
};

// The signal network's relays, clocks and counters, the markers that watch the view and a capital ship's
// health: the game never reads where they stand.
const std::vector<int32_t> kRelayObjects = {
    obj_Trigger_Inverter, obj_Trigger_Count, obj_Trigger_Pulse,        obj_Trigger_Tick_Tock, obj_Trigger_Timed,
    obj_Tip_Inc,          obj_Tip_Trigger,   obj_IM_Tutorial_Monitor,  obj_Achieve_Ship_Spotter,
    obj_Cap_Ship_Control,
};

// Five of these, the two ground turrets, the missile launcher and both artillery pieces, are also
// in kStanderObjects. They are drawn as Turret because this list is tried first, yet Stands is
// still true for them.
const std::vector<int32_t> kTurretObjects = {
    obj_Ground_Turret_Large, obj_Ground_Turret_Wide, obj_Turret_Emitter,   obj_Turret_Emitter_2,
    obj_Miner_Missile_Launcher, obj_Centaur_Artillery, obj_Centaur_Artillery_2, obj_Security_Eye,
    obj_Asteroid_Laser_Large, obj_Drone_Turret,      obj_Drone_Turret_Hang, obj_Cap_Turret,
};

// A spawner left out of this list falls through to the later tests and may end as Other.
const std::vector<int32_t> kSpawnerObjects = {
    obj_Ai_Mover_Spawner,   obj_Ai_Spawn_Area,     obj_New_Ai_Spawner,         obj_New_Ai_Boss_Spawner,
    obj_Drill_Spawn_Left,   obj_Drill_Spawn_Left_MarPho, obj_Drill_Spawner_Vert, obj_Drill_Vert_MarPho,
    obj_Boarding_Pod,       obj_Mine_Spawner,      obj_Ast_Pod_Spawner,        obj_Asteroid_Emitter,
};

// Areas the ship (or its cargo) enters to set something off, or whose distance to the ship wakes things.
const std::vector<int32_t> kZoneObjects = {
    obj_Trigger_On,     obj_Trigger_Off,         obj_Toggle_Trigger_On,     obj_Toggle_Trigger_Off,
    obj_Talking_Trigger, obj_Trigger_ON_Talk_Trigger, obj_Ai_Activate,     obj_Ai_Defend_Trigger,
    obj_IM_Tutorial_Msg, obj_IM_Tutorial_Activated, obj_Objective_Touch,   obj_Objective_Silent,
    obj_Obj_Hover,      obj_APC_Drop_Off,        obj_APC_Pick_Up,           obj_APC_Return,
    obj_APC_Complete,   obj_APC_Start,           obj_APC_Spawn,             obj_Laser_Trip,
};

// Read by both KindOf and Stands, so an entry added here changes both answers, unless an earlier
// test in KindOf already claims the object.
const std::vector<int32_t> kStanderObjects = {
    obj_Ground_Turret_Large,      obj_Ground_Turret_Wide,        obj_Power_dispenser,
    obj_Objective_Uranium_Dispenser, obj_Objective_Explosives_Dispenser, obj_Power_Vault,
    obj_Objective_Reactor,        obj_Powered_Drill,             obj_Machine_Drill,
    obj_Miner_Centurion,          obj_Miner_Grinder,             obj_Ground_Solar_Plant,
    obj_Hack_Base,                obj_CrateStand,                obj_Fuel_Dump,
    obj_Base,                     obj_Check_Base,                obj_Miner_Missile_Launcher,
    obj_Centaur_Artillery,        obj_Centaur_Artillery_2,       obj_objective_guard_post_non_phy,
    obj_Objective_Miners_HQ,      obj_Objective_Miners_Databank, obj_Objective_Observation_Post,
    obj_Brain_Comms,              obj_Chip_Store,                ocj_Objective_Computer,
    obj_Dest_Building_1,          obj_Dest_Building_2,           obj_Dest_Building_3,
    obj_Dest_Building_4,          obj_Dest_Building_5,           obj_Dest_Building_6,
    obj_Dest_Building_7,          obj_Dest_Building_8,           obj_Lever_Base,
    obj_Vent,                     obj_Heavy_Water,               obj_Resource_Crate_Gold,
    obj_Resource_Crate_Silver,    obj_Resource_Crate_Red,
};

} // namespace

// The order of the tests is part of the result, so moving one can change the kind of any object
// that passes two of them. A null instance gives Other before its object index is read.
ThingKind KindOf(const CInstance* instance)
{
    if (!instance) return ThingKind::Other;
    const int32_t object = instance->object_index;
    if (In(kRockObjects, object)) return ThingKind::Rock;
    if (DoorKindOf(instance)) return ThingKind::Door;
    if (In(kRelayObjects, object)) return ThingKind::Relay;
    if (In(kTurretObjects, object)) return ThingKind::Turret;
    if (In(kSpawnerObjects, object)) return ThingKind::Spawner;
    if (In(kZoneObjects, object)) return ThingKind::Zone;
    // Comes before the machines so that a listed crate that descends from obj_Carried_Parent is
    // Cargo, though Stands is true for it.
    if (pilot::InstanceOf(instance, obj_Carried_Parent)) return ThingKind::Cargo;
    if (In(kStanderObjects, object) || pilot::InstanceOf(instance, obj_Blockout_Parent)) return ThingKind::Machine;
    return ThingKind::Other;
}

// Not the same as being a Machine: an object that is one only through obj_Blockout_Parent gives
// false here.
bool Stands(int32_t object) { return In(kStanderObjects, object); }

} // namespace levels
