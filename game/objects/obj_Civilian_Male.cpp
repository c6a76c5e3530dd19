// The civilian: walks into the level's blocking shapes and stops there.
#include "game/kit/Kit.h"

EVENT(obj_Civilian_Male, Collision_obj_Blockout_Parent, 0) {}
