// The final score beside its picture; a click clears the score and returns to the front end.
#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_DisplayScore, Draw_GUI)
{
    action_set_relative(1);
    action_draw_score(-50, 10, "Final Score: ");
    action_set_relative(0);
}

EVENT(obj_DisplayScore, Mouse, 4)
{
    action_set_score(0);
    action_another_room(FrontEnd);
}
