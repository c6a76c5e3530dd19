// The full gunship drone: gun pod, missile pod and shield emitter.
#include "game/objects/GunshipDrone.h"

#include "game/kit/Kit.h"

VARIABLES();

FILE_LOCAL_BEGIN
const gunship::Kind kFull{true, 75, 17, 0, -10, spr_Drone_Gunship_Shield};
FILE_LOCAL_END;

EVENT(obj_Drone_Gunship, Create) { gunship::Create(kFull); }
EVENT(obj_Drone_Gunship, Begin_Step) { gunship::BeginStep(kFull); }
EVENT(obj_Drone_Gunship, Step) { gunship::Step(); }
EVENT(obj_Drone_Gunship, End_Step) { gunship::EndStep(kFull); }
EVENT(obj_Drone_Gunship, Draw) { gunship::Draw(kFull); }
