// A bomblet of the old cluster bomb: goes off on rocks and level pieces, and as the parent on enemies.
#include "game/objects/DroppedBomb.h"

#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_Bomblet, Step) {}
EVENT(obj_Bomblet, Collision, obj_Base) {}
EVENT(obj_Bomblet, Collision, obj_Rock_Parent) { dropped::Explode(obj_BombExplo); }
EVENT(obj_Bomblet, Collision, obj_Blockout_Parent) { dropped::BlockImpact(obj_BombExplo); }
