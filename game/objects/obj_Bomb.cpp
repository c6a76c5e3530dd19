// A dropped plain bomb: kills a drone outright, goes off on other bombs, rocks and level pieces.
#include "game/objects/DroppedBomb.h"

#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_Bomb, Step) {}
EVENT(obj_Bomb, Collision, obj_Drone_Parent) { dropped::DroneKill(obj_BombExplo); }
EVENT(obj_Bomb, Collision, obj_Bomb_Parent) { dropped::Explode(obj_BombExplo); }
EVENT(obj_Bomb, Collision, obj_Base) {}
EVENT(obj_Bomb, Collision, obj_Rock_Parent) { dropped::Explode(obj_BombExplo); }
EVENT(obj_Bomb, Collision, obj_Blockout_Parent) { dropped::BlockImpact(obj_BombExplo); }
