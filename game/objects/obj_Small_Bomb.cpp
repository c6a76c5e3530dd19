// A dropped small bomb: kills a drone outright, goes off on other bombs, rocks and level blocks.
#include "game/objects/DroppedBomb.h"

#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_Small_Bomb, Step) {}
EVENT(obj_Small_Bomb, Collision, obj_Drone_Parent) { dropped::DroneKill(obj_BombExplo); }
EVENT(obj_Small_Bomb, Collision, obj_Bomb_Parent) { dropped::Explode(obj_BombExplo); }
EVENT(obj_Small_Bomb, Collision, obj_Base) {}
EVENT(obj_Small_Bomb, Collision, obj_Rock_Parent) { dropped::Explode(obj_BombExplo); }
EVENT(obj_Small_Bomb, Collision, obj_Blockout_Col_Parent) { dropped::BlockImpact(obj_BombExplo); }
