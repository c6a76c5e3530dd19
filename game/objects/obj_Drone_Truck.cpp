// The drone truck: drives along its floor and launches a guided missile at the ship in range.
#include "game/objects/GroundDrone.h"

#include "game/kit/Kit.h"

VARIABLES(new_bullet);

FILE_LOCAL_BEGIN
void Launch() { new_bullet = instance_create(x, y, obj_Drone_Missile); }
FILE_LOCAL_END;

EVENT(obj_Drone_Truck, Create) { ground_drone::Create(5, 350, 1, 100); }
EVENT(obj_Drone_Truck, Step) { ground_drone::Step(Launch); }
EVENT(obj_Drone_Truck, End_Step) { ground_drone::EndStep(); }
EVENT(obj_Drone_Truck, Destroy) { ground_drone::Destroy(); }
EVENT(obj_Drone_Truck, Draw) { ground_drone::Draw(); }
EVENT(obj_Drone_Truck, Collision, obj_WayPoint) {}
