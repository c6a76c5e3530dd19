// The gun barrel of the wide turret: idles, and plays its firing animation for each shot its turret fires.
#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_Turret_Gun_Barrel, Create) { skeleton_animation_set("idle"); }
EVENT(obj_Turret_Gun_Barrel, User, 0) { skeleton_animation_set("fire"); }
EVENT(obj_Turret_Gun_Barrel, Animation_End) { skeleton_animation_set("idle"); }
