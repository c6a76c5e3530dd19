// The parent of the dropped bombs and their explosions: a member that touches an enemy or a barrier hands
// it its bomb damage, leaves an explosion and is gone.
#include "game/objects/DroppedBomb.h"

#include "game/kit/Kit.h"

VARIABLES(bomb_damage);

EVENT(obj_Bomb_Parent, Create) { bomb_damage = 100; }

EVENT(obj_Bomb_Parent, Collision, obj_Ai_Parent)
{
    instance_create(x, y, obj_BombExplo);
    dropped::HandBombDamage();
    instance_destroy();
}

EVENT(obj_Bomb_Parent, Collision, obj_Barrier_Parent)
{
    dropped::HandBombDamage();
    instance_create(x, y, obj_BombExplo);
    instance_destroy();
}
