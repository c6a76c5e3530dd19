// The race debriefing box: the recorded race times added up and shown with a remark; a click on the box
// returns to the front end.
#include "game/kit/Kit.h"

VARIABLES(a, briefing_Done, next_room, score_race_times, text_Display, text_width, text_x, text_y);

EVENT(obj_Debrief, Create)
{
    Value total = 0;
    Value times = of(obj_Objective_Controller)[score_race_times];
    for (a = 0; a < ds_list_size(times); a += 1) total += ds_list_find_value(times, a);
    text_Display = "Your total time was: " + string(total) + " seconds.  Be faster next time.";
    text_x = x;
    text_y = y;
    text_width = sprite_width;
    show_debug_message("Text width is: " + string(text_width));
    briefing_Done = 0;
    next_room = 3;
}

EVENT(obj_Debrief, Mouse, 4) { briefing_Done = 1; }

EVENT(obj_Debrief, Step)
{
    if (briefing_Done > 0.5) room_goto(next_room);
}

EVENT(obj_Debrief, Draw) {}

EVENT(obj_Debrief, Draw_GUI)
{
    draw_set_font(fnt_Brief);
    draw_set_colour(65280);
    Value sep = string_height("G");
    draw_text_ext(text_x, text_y, text_Display, sep, text_width);
}
