// The standing drone turret: fires at the ship above it.
#include "game/objects/DroneTurret.h"

#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_Drone_Turret, Create) { drone_turret::Create(185, 355); }
EVENT(obj_Drone_Turret, Step) { drone_turret::Step(); }
EVENT(obj_Drone_Turret, End_Step) { drone_turret::EndStep(); }
EVENT(obj_Drone_Turret, Draw) { drone_turret::Draw(); }
EVENT(obj_Drone_Turret, Destroy) { drone_turret::Destroy(); }
EVENT(obj_Drone_Turret, Collision, obj_WayPoint) {}
