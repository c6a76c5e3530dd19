// The rival racer of the race trials: flies its path, takes the bonus of gates it reaches first and, at
// the path's end, lands and wins.
#include "game/kit/Kit.h"
#include "game/objects/RacingAlly.h"

VARIABLES(IS_RACE, LANDING, MOUSE_CONTROLS, acceleration, gate_hit, my_path, player_lost, race_win_dialogue,
          speed_limit);

FILE_LOCAL_BEGIN
using namespace racing_ally;
FILE_LOCAL_END;

EVENT(obj_Ally_Race_Land, Create)
{
    my_path = 0;
    IS_RACE = 0;
    acceleration = 0.02;
    speed_limit = 5.5;
    if (global.MOUSE_CONTROLS > 0.5) speed_limit = speed_limit * 0.8;
    alarm[0] = 1;
    race_win_dialogue = Taunts();
    // The racing step compares each gate with the last one touched, and the landing flag is read by others.
    gate_hit = 0;
    LANDING = 0;
}

EVENT(obj_Ally_Race_Land, Alarm, 0) { path_start(my_path, 0.1, 0, true); }

EVENT(obj_Ally_Race_Land, Step)
{
    Accelerate();
    if (IS_RACE > 0.5) TouchGate(false);
}

EVENT(obj_Ally_Race_Land, End_Of_Path)
{
    show_debug_message("Ally reached end of path");
    alarm[1] = 15;
}

EVENT(obj_Ally_Race_Land, Alarm, 1) { of(obj_Objective_Controller)[player_lost] = 1; }

EVENT(obj_Ally_Race_Land, Collision, obj_Ally_Landing_Trigger) { LANDING = 1; }
