// The asteroid race: the trials begin; the tutorial comes before the race.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

// Plays five held lines and then closes into the tutorial, leaving the race room with
// obj_Objective_Controller. The number in each line is the time of the moment after it, here 70,
// 140, 210, 280 and 340, so moving a moment means changing the line before it.
VARIABLES(TUTORIAL, tut_next_room, tut_num);

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

MOMENT(tl_Brief_Ast_1, 0) { Opening("Good morning Cadets, I am Commander Halvard of the Zuvaz. Your squadron assessment trials begin here, in the zero gravity of the asteroid field.", 70, "display/asteroids"); }

MOMENT(tl_Brief_Ast_1, 1) { Line("For the first trial you will race a serving pilot through a series of checkpoints. Only first place will pass.", 140, "display/gate_1"); }

MOMENT(tl_Brief_Ast_1, 2) { Line("Follow the green arrow on your HUD. It points to the next active gate, which has flashing lights.", 210, "display/gate_2"); }

MOMENT(tl_Brief_Ast_1, 3) { Line("If you miss a gate you'll have to fly back through it. The next gate stays off until you do.", 280, "display/gate_3"); }

MOMENT(tl_Brief_Ast_1, 4) { Line("Vexa, you will be racing against Rezuzad Achilles. He is reckless and he hates to lose.", 340, "Achilles"); }

MOMENT(tl_Brief_Ast_1, 5)
{
    // The screen itself leads to rm_Tutorial; the race room travels separately in tut_next_room.
    // Changing only one of the two alters only that leg of the route.
    Deploy(rm_Tutorial);
    of(obj_Objective_Controller)[tut_next_room] = rm_Ast_1_a;
    of(obj_Objective_Controller)[tut_num] = 1;
    of(obj_Objective_Controller)[TUTORIAL] = 1;
}
