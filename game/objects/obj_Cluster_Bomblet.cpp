// A cluster bomblet: a small bomb that stays harmless for half a second, then bursts on what it touches.
#include "game/kit/Kit.h"

VARIABLES(ARMED);

EVENT(obj_Cluster_Bomblet, Create)
{
    event_inherited();
    ARMED = 0;
    alarm[0] = room_speed * 0.5;
}

EVENT(obj_Cluster_Bomblet, Alarm, 0) { ARMED = 1; }

EVENT(obj_Cluster_Bomblet, Collision, obj_Ai_Col_Parent)
{
    if (ARMED) event_inherited();
}
EVENT(obj_Cluster_Bomblet, Collision, obj_Barrier_Parent)
{
    if (ARMED) event_inherited();
}
EVENT(obj_Cluster_Bomblet, Collision, obj_Bomb_Shrapnel)
{
    if (ARMED) event_inherited();
}
EVENT(obj_Cluster_Bomblet, Collision, obj_Anim_Col_Parent)
{
    if (ARMED) event_inherited();
}
EVENT(obj_Cluster_Bomblet, Collision, obj_Block_Player)
{
    if (ARMED) event_inherited();
}
EVENT(obj_Cluster_Bomblet, Collision, obj_Blockout_Col_Parent)
{
    if (ARMED) event_inherited();
}
