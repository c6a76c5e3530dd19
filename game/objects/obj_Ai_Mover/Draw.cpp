// The first AI mover's drawing: shadow and body, and over them its recent states, sight icons, path and
// health bar.
#include "game/kit/Kit.h"

// Draws from back to front, so the text, icons, path and bar lie over the body. It also changes
// state: the history list and the blink advance once per draw, so drawing twice in a step would
// double the blink rate.
VARIABLES(HAD_LOS, IS_ALIVE, LOS_ALPHA, LOS_TO_PLAYER, PLAYER_FOUND, DRAW_LOS_WARNING, STATE, drone_path,
          hbar_height, hbar_inc, hbar_width, los_alpha, los_blink_rate, my_health, state_display_font,
          state_display_list, state_str);
SCRIPTS(draw_shadow);

FILE_LOCAL_BEGIN
// An entry past the end of the history reads as no value, shown as the first state's text.
Value StateText(const Value& entry)
{
    if (entry.IsUndefined()) return state_str[0];
    return state_str[entry];
}
FILE_LOCAL_END;

EVENT(obj_Ai_Mover, Draw)
{
    draw_shadow();
    draw_self();
    if (IS_ALIVE) {
        draw_set_font(state_display_font);
        draw_set_colour(16711935);
        // Records changes only, newest first. An empty list reads as no value, which differs from
        // STATE, so the first state goes in too. A sixth entry makes the size 6, and deleting
        // index 5 leaves five.
        if (STATE != ds_list_find_value(state_display_list, 0)) ds_list_insert(state_display_list, 0, STATE);
        if (ds_list_size(state_display_list) >= 5) ds_list_delete(state_display_list, 5);
        for (int i = 0; i < 5; ++i) draw_text(x, y + i * 10, StateText(ds_list_find_value(state_display_list, i)));
    }
    if (IS_ALIVE) {
        Value iy = bbox_top - 4;
        DRAW_LOS_WARNING = 1;
        // HAD_LOS outlives sight until the cooldown ends, so the question mark shows during that
        // time.
        if (HAD_LOS && !LOS_TO_PLAYER) draw_sprite(spr_Los_Question, 0, x, iy);
        if (PLAYER_FOUND) {
            draw_sprite(spr_Los_Warning, 1, x, iy);
        } else if (LOS_TO_PLAYER) {
            // LOS_ALPHA is the direction of the blink: 1 fades out, 0 fades in, and it flips at
            // either end.
            if (LOS_ALPHA) {
                los_alpha -= los_blink_rate;
                if (los_alpha <= 0) LOS_ALPHA = 0;
            } else {
                los_alpha += los_blink_rate;
                if (los_alpha >= 1) LOS_ALPHA = 1;
            }
            draw_sprite_ext(spr_Los_Warning, 0, x, iy, 1, 1, 0, 16777215, los_alpha);
        }
    }
    if (path_exists(drone_path)) {
        draw_set_colour(255);
        draw_path(drone_path, x, y, true);
    }
    if (IS_ALIVE) {
        draw_set_colour(255);
        Value left = x - hbar_width * 0.5, top = bbox_bottom + 2;
        draw_rectangle(left, top, left + hbar_width, top + hbar_height, false);
        draw_set_colour(65280);
        // Laid over the full bar: with 5.8 pixels per point, 3 health covers 17.4 of 29.
        draw_rectangle(left, top, left + my_health * hbar_inc, top + hbar_height, false);
    }
}
