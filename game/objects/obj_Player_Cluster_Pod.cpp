// The cluster pod: one cluster bomb a shot, launched hard.
#include "game/objects/PlayerPod.h"

VARIABLES(missile_type);

EVENT(obj_Player_Cluster_Pod, Create)
{
    event_inherited();
    missile_type = obj_Cluster_Bomb;
}

EVENT(obj_Player_Cluster_Pod, Alarm, 2)
{
    pod::LaunchAlongAim(0, -825);
}
