// The large-bomb pod: one large bomb a shot.
#include "game/objects/PlayerPod.h"

VARIABLES(missile_type);

EVENT(obj_Player_Large_Bomb_Pod, Create)
{
    event_inherited();
    missile_type = obj_Bomb_Large;
}

EVENT(obj_Player_Large_Bomb_Pod, Alarm, 2)
{
    pod::LaunchAlongAim(0, -550);
}
