// A level button of the level select: unlocked at room start by the level reached, it hands its level to
// the objective controller as the briefing to show and goes to its room.
#include "game/kit/Kit.h"

VARIABLES(BRIEFING, DEBUG_LEVEL_UNLOCK, UNLOCKED, current_briefing, level_num, target_room, unlocked_level);

EVENT(obj_Level_Select, Create)
{
    level_num = 0;
    UNLOCKED = 0;
}

EVENT(obj_Level_Select, Other, 4)
{
    if (global.unlocked_level >= level_num) UNLOCKED = 1;
    if (global.DEBUG_LEVEL_UNLOCK > 0.5) UNLOCKED = 1;
}

EVENT(obj_Level_Select, Mouse, 4)
{
    if (UNLOCKED > 0.5) {
        audio_play_sound(snd_Menu_1, 0, false);
        of(obj_Objective_Controller)[current_briefing] = level_num;
        of(obj_Objective_Controller)[BRIEFING] = 1;
        room_goto(target_room);
    }
}

EVENT(obj_Level_Select, Draw)
{
    draw_self();
    draw_set_font(fnt_Brief);
    if (level_num == 0) {
        draw_set_colour(c_aqua);
        draw_text(x - 15, y + 15, "Test Level");
    } else {
        draw_set_colour(c_lime);
        draw_text(x, y + 5, string(level_num));
    }
    if (!(UNLOCKED > 0.5)) {
        draw_set_alpha(0.5);
        Value c = make_colour_rgb(65, 60, 95);
        draw_rectangle_colour(bbox_left, bbox_top, bbox_right, bbox_bottom, c, c, c, c, false);
        draw_set_alpha(1);
        draw_sprite(spr_Level_Padlock, -1, x, y);
    }
}
