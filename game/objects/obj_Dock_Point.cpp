// The dock point: once a second it counts a boarding pod resting on it, and at the hundredth count the
// mission is lost.
#include "game/kit/Kit.h"

VARIABLES(man_count, man_limit, player_lost);

EVENT(obj_Dock_Point, Create)
{
    man_count = 0;
    man_limit = 100;
    alarm[0] = 30;
}

EVENT(obj_Dock_Point, Alarm, 0)
{
    if (collision_point(x, y, obj_Boarding_Pod, false, true) != noone) alarm[1] = 1;
    alarm[0] = room_speed;
}

EVENT(obj_Dock_Point, Alarm, 1)
{
    man_count += 1;
    if (man_count >= man_limit) alarm[2] = 1;
}

EVENT(obj_Dock_Point, Alarm, 2) { of(obj_Objective_Controller)[player_lost] = 1; }
