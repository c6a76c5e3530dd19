// The racing allies' shared steps.
#include "game/objects/RacingAlly.h"

// Brings a racing ally up to speed and scores the gates it touches against the player. TouchGate
// gets its gate from GateHere, writes the outcome to the objective controller and sends the HUD a
// line drawn from race_win_dialogue, which has to be a filled list like the one Taunts returns.
VARIABLES(HAS_POINT, acceleration, gate_hit, head_data, last_Gate, player_bonus_missed, player_lost,
          player_passed, race_win_dialogue, speed_limit, text_data, win_text);

namespace racing_ally {

Value Taunts()
{
    // The list passes to the caller, who has to destroy it, as GameMaker does not free lists by
    // itself.
    Value list = ds_list_create();
    ds_list_add(list, "Yeah...I just won.");
    ds_list_add(list, "You need more practice, rookie.");
    ds_list_add(list, "Have you given up yet?");
    ds_list_add(list, "Maybe you should fly frieghters");
    ds_list_add(list, "Victory is mine.");
    ds_list_add(list, "You were beaten by the best.");
    ds_list_add(list, "I win, I wasn't even trying.");
    ds_list_add(list, "Meh, I always win.");
    return list;
}

void Accelerate()
{
    if (path_speed < speed_limit) {
        path_speed += acceleration;
        if (path_speed > speed_limit) path_speed = speed_limit;
    }
}

Value GateHere()
{
    Value gate = collision_circle(x, y, 16, obj_Gate, true, true);
    if (gate == noone) gate = collision_circle(x, y, 16, obj_Gate_Small, true, true);
    return gate;
}

bool TouchGate(bool lastGates)
{
    Value gate = GateHere();
    // The ally overlaps a gate for several steps; without gate_hit one gate would add a missed
    // bonus in each of them. Just the latest gate is remembered.
    if (gate == noone || gate == gate_hit) return false;
    gate_hit = gate;
    bool lost = false;
    if (lastGates && of(gate)[last_Gate] > 0.5 && !(of(gate)[player_passed] > 0.5)) {
        of(obj_Objective_Controller)[player_lost] = 1;
        // irandom includes its bound, hence the minus 1: eight lines give indexes 0 to 7.
        win_text = ds_list_find_value(race_win_dialogue, irandom(ds_list_size(race_win_dialogue) - 1));
        // Inside WITH, win_text would be read from the HUD, so the line is carried in a local.
        Value line = win_text;
        WITH(obj_Hud_LiveComm) {
            ds_queue_enqueue(text_data, line);
            ds_queue_enqueue(head_data, "Hammer");
            alarm[0] = 1;
        }
        lost = true;
    }
    if (!(of(gate)[player_passed] > 0.5) && of(gate)[HAS_POINT] > 0.5) of(obj_Objective_Controller)[player_bonus_missed] += 1;
    return lost;
}

} // namespace racing_ally
