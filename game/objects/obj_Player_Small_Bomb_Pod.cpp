// The small-bomb pod: one small bomb a shot, dropped with a light push.
#include "game/objects/PlayerPod.h"

VARIABLES(missile_type);

EVENT(obj_Player_Small_Bomb_Pod, Create)
{
    event_inherited();
    missile_type = obj_Bomb_Small;
}

EVENT(obj_Player_Small_Bomb_Pod, Alarm, 2)
{
    pod::LaunchAlongAim(0, -400);
}
