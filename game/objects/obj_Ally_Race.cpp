// The rival pilot of the asteroid races: flies its path up to its top speed and, racing, loses the race
// for the player by reaching the last gate first.
#include "game/kit/Kit.h"
#include "game/objects/RacingAlly.h"

VARIABLES(IS_RACE, MOUSE_CONTROLS, acceleration, gate_hit, my_path, race_win_dialogue, speed_limit, win_text);

FILE_LOCAL_BEGIN
using namespace racing_ally;
FILE_LOCAL_END;

EVENT(obj_Ally_Race, Create)
{
    my_path = 0;
    IS_RACE = 0;
    acceleration = 0.04;
    speed_limit = 6.4;
    if (global.MOUSE_CONTROLS > 0.5) speed_limit = speed_limit * 0.9;
    gate_hit = 0;
    win_text = "";
    race_win_dialogue = Taunts();
    alarm[0] = 1;
}

EVENT(obj_Ally_Race, Alarm, 0) { path_start(my_path, 0.1, 0, true); }

EVENT(obj_Ally_Race, Step)
{
    Accelerate();
    if (IS_RACE > 0.5) TouchGate(true);
}
