// The carried marine turret: cargo that no base takes delivery of.
#include "game/kit/Kit.h"

EVENT(obj_Marine_Cannon, Collision_obj_Base, 0) {}
