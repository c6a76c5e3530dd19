// A button that gives up the current mission as lost.
#include "game/kit/Kit.h"

VARIABLES(player_lost);

EVENT(obj_Menu, Mouse, 4)
{
    WITH(obj_Objective_Controller) { player_lost = 1; }
    show_debug_message("Menu pressed");
}
