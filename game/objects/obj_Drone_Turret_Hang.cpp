// The hanging drone turret: fires at the ship below it.
#include "game/objects/DroneTurret.h"

#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_Drone_Turret_Hang, Create) { drone_turret::Create(5, 175); }
EVENT(obj_Drone_Turret_Hang, Step) { drone_turret::Step(); }
EVENT(obj_Drone_Turret_Hang, End_Step) { drone_turret::EndStep(); }
EVENT(obj_Drone_Turret_Hang, Draw) { drone_turret::Draw(); }
EVENT(obj_Drone_Turret_Hang, Destroy) { drone_turret::Destroy(); }
EVENT(obj_Drone_Turret_Hang, Collision, obj_WayPoint) {}
