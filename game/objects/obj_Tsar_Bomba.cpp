// The Tsar bomb: a dropped bomb with the large explosion that destroys a power node outright.
#include "game/objects/DroppedBomb.h"

#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_Tsar_Bomba, Create) {}
EVENT(obj_Tsar_Bomba, Step) {}
EVENT(obj_Tsar_Bomba, Collision, obj_Drone_Parent) { dropped::DroneKill(obj_Tsar_Bomba_Explo); }

EVENT(obj_Tsar_Bomba, Collision, obj_Power)
{
    dropped::Explode(obj_Tsar_Bomba_Explo);
    show_debug_message("Power unit hit by obj_Bomb");
    WITH(other.id) { instance_destroy(); }
}

EVENT(obj_Tsar_Bomba, Collision, obj_Bomb_Parent) { dropped::Explode(obj_BombExplo); }
EVENT(obj_Tsar_Bomba, Collision, obj_Base) {}
EVENT(obj_Tsar_Bomba, Collision, obj_Rock_Parent) { dropped::Explode(obj_Tsar_Bomba_Explo); }
EVENT(obj_Tsar_Bomba, Collision, obj_Blockout_Parent) { dropped::BlockImpact(obj_Tsar_Bomba_Explo); }
