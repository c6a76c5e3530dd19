// The parent of coins, hook pieces and cargo: its only event pairs their bodies with the level's blockout.
#include "game/kit/Kit.h"

EVENT(obj_Collectable_Parent, Collision_obj_Blockout_Parent, 0) {}
