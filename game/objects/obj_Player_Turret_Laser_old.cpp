// The older laser turret, which the ship no longer fits: it would copy mx, my into a physics position it
// does not have, and draws its sprite where it stands.
#include "game/kit/Kit.h"

VARIABLES(mx, my);

EVENT(obj_Player_Turret_Laser_old, Create)
{
    mx = 0;
    my = 0;
}

EVENT(obj_Player_Turret_Laser_old, Alarm, 0) {}

EVENT(obj_Player_Turret_Laser_old, Step)
{
    phy_position_x = mx;
    phy_position_y = my;
}
