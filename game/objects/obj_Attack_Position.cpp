// The attack positions: twelve places in two rings around the player ship, each marked every step with the
// level geometry or AI collider that blocks it, drawn as green (clear) or magenta triangles.
#include "game/kit/Kit.h"

VARIABLES(form_pos, form_setting, player_active, player_pos_x, player_pos_y, pos_clear);

EVENT(obj_Attack_Position, Create)
{
    for (Value i = 0; i < 12; i += 1) {
        form_setting[i][0] = 0;
        form_setting[i][1] = 0;
        form_pos[i][0] = 0;
        form_pos[i][1] = 0;
        pos_clear[i] = -4;
    }
    for (Value i = 0; i < 6; i += 1) {
        form_setting[i][1] = 48;
        form_setting[i][0] = 30 + 60 * i;
    }
    for (Value i = 6; i < 12; i += 1) {
        form_setting[i][1] = 96;
        form_setting[i][0] = 60 * (i - 6);
    }
}

EVENT(obj_Attack_Position, Begin_Step)
{
    if (!(global.player_active > 0.5)) return;
    x = global.player_pos_x;
    y = global.player_pos_y;
    for (Value i = 0; i < 12; i += 1) {
        form_pos[i][0] = x + lengthdir_x(form_setting[i][1], form_setting[i][0]);
        form_pos[i][1] = y + lengthdir_y(form_setting[i][1], form_setting[i][0]);
    }
    for (Value i = 0; i < 12; i += 1) {
        Value found = collision_circle(form_pos[i][0], form_pos[i][1], 32, obj_Blockout_Col_Parent, false, true);
        if (found == noone) found = collision_circle(form_pos[i][0], form_pos[i][1], 32, obj_Ai_Col_Parent, false, true);
        pos_clear[i] = found;
    }
}

EVENT(obj_Attack_Position, Draw)
{
    for (Value i = 0; i < 12; i += 1) {
        draw_set_colour(pos_clear[i] == noone ? 65280 : 16711935);
        Value px = form_pos[i][0], py = form_pos[i][1];
        draw_triangle(px, py - 5, px + 5, py + 5, px - 5, py + 5, false);
    }
}
