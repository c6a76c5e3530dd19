// The computer racer: flies its path, keeps pace with the player by the race lights nearest to each of
// them, shoots the rocks in its way, loses the race for the player by reaching the last gate first, and
// takes the bonus of gates it reaches first.
#include "game/kit/Kit.h"
#include "game/objects/AllyGunship.h"
#include "game/objects/NoNumber.h"
#include "game/objects/RacingAlly.h"

VARIABLES(MOUSE_CONTROLS, acceleration, ai_target, fire_count, fire_range, fire_rate, fire_spread, gate_hit,
          my_path, player_pos_x, player_pos_y, race_lost, race_pos, race_win_dialogue, speed_limit, speed_top,
          win_text);

FILE_LOCAL_BEGIN
// How much each look at the lights changes the target speed, and how far from its top speed it may go.
constexpr double kPaceStep = 0.4;
constexpr double kPaceHigh = 1.25;
constexpr double kPaceLow = 0.5;

// The rock nearest the racer within reach and in sight, small rocks first.
Value RockInSight()
{
    Value rock = ally_gunship::InSight(obj_Little_Asteroid, fire_range);
    if (rock == noone) rock = ally_gunship::InSight(obj_Medium_Asteroid, fire_range);
    return rock;
}
FILE_LOCAL_END;

EVENT(obj_Ally_Race_Ai, Create)
{
    my_path = 0;
    acceleration = 0.04;
    speed_top = 6.4;
    if (global.MOUSE_CONTROLS > 0.5) speed_top = speed_top * 0.9;
    speed_limit = speed_top;
    gate_hit = 0;
    win_text = "";
    race_win_dialogue = racing_ally::Taunts();
    ai_target = noone;
    fire_range = 240;
    fire_rate = 12;
    fire_count = 0;
    fire_spread = 8;
    alarm[0] = 1;
    alarm[2] = room_speed;
}

// A racer whose room gave it no path stays where it is.
EVENT(obj_Ally_Race_Ai, Alarm, 0)
{
    if (path_exists(my_path)) path_start(my_path, 0.1, 0, true);
}

// Behind the player by the lights it speeds up, ahead of the player it slows down.
EVENT(obj_Ally_Race_Ai, Alarm, 2)
{
    alarm[2] = room_speed;
    if (shot::HoldsNoValue(global.player_pos_x)) return;
    Value mine = instance_nearest(x, y, obj_Race_Light);
    Value theirs = instance_nearest(global.player_pos_x, global.player_pos_y, obj_Race_Light);
    if (mine == noone || theirs == noone) return;
    Value own = of(mine)[race_pos], player = of(theirs)[race_pos];
    if (own < player) {
        speed_limit = min(speed_limit + kPaceStep, speed_top * kPaceHigh);
        show_debug_message("Speeding up");
    } else if (own > player) {
        speed_limit = max(speed_limit - kPaceStep, speed_top * kPaceLow);
        show_debug_message("Slowing down");
    }
}

EVENT(obj_Ally_Race_Ai, Step)
{
    if (path_index >= 0) {
        if (path_speed < speed_limit)
            path_speed = min(path_speed + acceleration, speed_limit);
        else if (path_speed > speed_limit)
            path_speed = max(path_speed - acceleration, speed_limit);
    }
    ai_target = RockInSight();
    if (ai_target != noone && ally_gunship::Ready()) ally_gunship::Fire(of(ai_target)[x], of(ai_target)[y]);
    if (racing_ally::TouchGate(true)) of(obj_Objective_Controller)[race_lost] = 1;
}
