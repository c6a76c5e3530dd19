// The mini drone factory: releases small brain drones, three at most, and drops ten coins when destroyed.
#include "game/objects/DroneFactory.h"

#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_Drone_Factory_Mini, Create) { drone_factory::Create(); }
EVENT(obj_Drone_Factory_Mini, Begin_Step) { drone_factory::Formation(); }
EVENT(obj_Drone_Factory_Mini, Step) { drone_factory::Step(obj_Brain_Drone_Mini); }
EVENT(obj_Drone_Factory_Mini, End_Step) { drone_factory::EndStep(); }
EVENT(obj_Drone_Factory_Mini, Destroy) { drone_factory::Destroy(false); }
EVENT(obj_Drone_Factory_Mini, Draw) { drone_factory::Draw(spr_Drone_Factory_Mini_Open, spr_Drone_Factory_Mini_Static); }
EVENT(obj_Drone_Factory_Mini, Collision, obj_WayPoint) {}
