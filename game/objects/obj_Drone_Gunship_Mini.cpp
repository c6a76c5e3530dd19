// The mini gunship drone: gun pod and shield emitter; when it dies a full gunship takes its place.
#include "game/objects/GunshipDrone.h"

#include "game/kit/Kit.h"

VARIABLES();

FILE_LOCAL_BEGIN
const gunship::Kind kMini{false, 45, -1, 15, -11, spr_Drone_Gunship_Mini_Shield};
FILE_LOCAL_END;

EVENT(obj_Drone_Gunship_Mini, Create) { gunship::Create(kMini); }
EVENT(obj_Drone_Gunship_Mini, Begin_Step) { gunship::BeginStep(kMini); }
EVENT(obj_Drone_Gunship_Mini, Step) { gunship::Step(); }
EVENT(obj_Drone_Gunship_Mini, End_Step) { gunship::EndStep(kMini); }
EVENT(obj_Drone_Gunship_Mini, Draw) { gunship::Draw(kMini); }
EVENT(obj_Drone_Gunship_Mini, Destroy) { instance_create(x, y, obj_Drone_Gunship); }
