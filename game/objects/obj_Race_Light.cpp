// The race light: a course light that blinks with the others, dark 10 steps and lit 10, and carries its
// position along the course for the racing allies.
#include "game/kit/Kit.h"

#include <cmath>

VARIABLES(FLICKER, flicker_gap, flicker_rate, race_pos);

EVENT(obj_Race_Light, Create)
{
    image_speed = 0;
    race_pos = 0;
    FLICKER = 1;
    flicker_rate = 10;
    flicker_gap = 10;
}

EVENT(obj_Race_Light, Room_Start)
{
    if (FLICKER > 0.5) alarm[0] = 1;
    image_index = std::fmod(race_pos.Real(), 10.0);
}

EVENT(obj_Race_Light, Alarm, 0)
{
    image_index = 0;
    alarm[1] = flicker_rate;
}

EVENT(obj_Race_Light, Alarm, 1)
{
    image_index = 1;
    alarm[0] = flicker_gap;
}

EVENT(obj_Race_Light, Step) {}
