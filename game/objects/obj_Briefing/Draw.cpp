// The briefing screen's drawing: the console, the line on show, the debriefing results and the objective
// bullets.
#include "game/kit/Kit.h"

// Draws from state that the other events prepare: alarm 11 supplies the positions, alarm 0 the
// results text, and Create the fonts and line spacing.
VARIABLES(BRIEFING, DEBRIEF, OBJ_LIST_ON, TEXT_ON, briefing_font, bullet_point_list, debrief_font, debrief_text,
          debrief_width, debrief_x, debrief_y, t_Sep, t_Sep_d, text_Display, text_width, text_x, text_y);

EVENT(obj_Briefing, Draw)
{
    draw_self();
    if (TEXT_ON > 0.5) {
        draw_set_font(briefing_font);
        draw_set_colour(c_black);
        draw_text_ext(text_x, text_y, text_Display, t_Sep, text_width);
    }
    // Alarm 11 sets DEBRIEF for a briefing as well, so the BRIEFING test is what keeps the results
    // off that screen.
    if (!(BRIEFING > 0.5) && DEBRIEF > 0) {
        draw_set_font(debrief_font);
        draw_set_colour(c_lime);
        draw_text_ext(debrief_x, debrief_y, debrief_text, t_Sep_d, debrief_width);
    }
    if (OBJ_LIST_ON > 0.5) {
        draw_set_colour(c_lime);
        draw_set_font(briefing_font);
        Value row = debrief_y + 32;
        for (Value i = 0; i < ds_list_size(bullet_point_list); i += 1) {
            Value line = ds_list_find_value(bullet_point_list, i);
            draw_circle(debrief_x + 12, row + 16, 4, false);
            draw_text_ext(debrief_x + 24, row, line, t_Sep, 420);
            // A line over 23 characters gets two rows, 76 pixels instead of 38, to leave room for
            // its wrapped part.
            if (string_length(line) > 23) row += 38;
            row += 38;
        }
    }
}
