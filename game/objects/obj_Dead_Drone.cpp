// The wreck a brain drone leaves: an explosion sound, its death animation, two fireworks and gone.
#include "game/objects/DroneWreck.h"

#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_Dead_Drone, Create) { drone::WreckSound(); }
EVENT(obj_Dead_Drone, Animation_End) { drone::WreckBurst(); }
