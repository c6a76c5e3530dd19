// The plasma barrel of the large and space turrets: idles, and plays its firing animation for each shot.
#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_Turret_Plasma_Barrel, Create) { skeleton_animation_set("idle"); }
EVENT(obj_Turret_Plasma_Barrel, User, 0) { skeleton_animation_set("fire"); }
EVENT(obj_Turret_Plasma_Barrel, Animation_End) { skeleton_animation_set("idle"); }
