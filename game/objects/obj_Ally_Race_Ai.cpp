// The computer racer: loses the race for the player by reaching the last gate first, and takes the bonus
// of gates it reaches first.
#include "game/kit/Kit.h"
#include "game/objects/RacingAlly.h"

VARIABLES(gate_hit, race_lost, race_win_dialogue, win_text);

FILE_LOCAL_BEGIN
using namespace racing_ally;
FILE_LOCAL_END;

// Its step compares each gate with the last one touched and taunts from its lines: they start here.
EVENT(obj_Ally_Race_Ai, Create)
{
    gate_hit = 0;
    win_text = "";
    race_win_dialogue = Taunts();
}

EVENT(obj_Ally_Race_Ai, Step)
{
    if (TouchGate(true)) of(obj_Objective_Controller)[race_lost] = 1;
}
