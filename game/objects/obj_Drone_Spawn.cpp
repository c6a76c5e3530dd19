// The drone factory: releases brain drones, three at most, and drops its coin store when destroyed.
#include "game/objects/DroneFactory.h"

#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_Drone_Spawn, Create) { drone_factory::Create(); }
EVENT(obj_Drone_Spawn, Begin_Step) { drone_factory::Formation(); }
EVENT(obj_Drone_Spawn, Step) { drone_factory::Step(obj_Brain_Drone); }
EVENT(obj_Drone_Spawn, End_Step) { drone_factory::EndStep(); }
EVENT(obj_Drone_Spawn, Destroy) { drone_factory::Destroy(true); }
EVENT(obj_Drone_Spawn, Draw) { drone_factory::Draw(spr_Drone_Factory_Open, spr_Drone_Factory_Static); }
EVENT(obj_Drone_Spawn, Collision, obj_WayPoint) {}
