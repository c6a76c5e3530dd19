// A speech panel that plays the due briefing or debriefing timeline on itself, shows the line its moments
// give, fast-forwards while the left button is held, and leaves once told the briefing is done.
#include "game/kit/Kit.h"

VARIABLES(AM_ON, BRIEFING, HC_FLIGHT, HC_GUNSWITCH, HC_LIVE, HC_MENU, HC_TURRET, HUD_CREATE, briefing_Done,
          current_briefing, next_line, next_room, text_Display, text_width, text_x, text_y, tut_num);
SCRIPTS(get_debrief_timeline, get_mission_timeline);

EVENT(obj_Misison_Display, Create)
{
    AM_ON = 1;
    text_Display = "";
    text_x = x + 5;
    text_y = y + 2;
    text_width = sprite_width * 0.9;
    show_debug_message("Text width is: " + string(text_width));
    briefing_Done = 0;
    next_room = -1;
    // No moment has said yet where the next one lies: the fast-forward waits for one.
    next_line = -1;
}

EVENT(obj_Misison_Display, Room_Start)
{
    BRIEFING = of(obj_Objective_Controller)[BRIEFING];
    if (BRIEFING > 0.5) timeline_index = get_mission_timeline(of(obj_Objective_Controller)[current_briefing]);
    else timeline_index = get_debrief_timeline(of(obj_Objective_Controller)[current_briefing]);
    timeline_running = 1;
}

EVENT(obj_Misison_Display, Mouse, 50)
{
    if (next_line < 0) return;
    timeline_position = next_line - 1;
    timeline_running = 1;
}

EVENT(obj_Misison_Display, Step)
{
    if (!(briefing_Done > 0.5)) return;
    WITH(obj_Objective_Controller) { BRIEFING = 0; }
    room_goto(next_room);
}

EVENT(obj_Misison_Display, Room_End)
{
    if (of(obj_Objective_Controller)[tut_num] <= 0) {
        global.HUD_CREATE = 1;
        global.HC_TURRET = 1;
        global.HC_FLIGHT = 1;
        global.HC_MENU = 1;
        global.HC_LIVE = 1;
        global.HC_GUNSWITCH = 1;
    }
}

EVENT(obj_Misison_Display, Draw)
{
    if (AM_ON > 0.5) draw_self();
    if (AM_ON > 0.5) {
        draw_set_font(fnt_Brief);
        draw_set_colour(0);
        Value sep = string_height("G");
        draw_text_ext(text_x, text_y, text_Display, sep, text_width);
    }
}

EVENT(obj_Misison_Display, Alarm, 0) {}

EVENT(obj_Misison_Display, Draw_GUI) {}
