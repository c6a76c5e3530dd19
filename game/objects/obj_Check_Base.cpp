// The check base at the end of a gate race: once a gate switches it on, the player's base is met when the
// ship rests still on its deck; the ally's base is drawn red and only stands there.
#include "game/kit/Kit.h"

#include <cmath>

VARIABLES(AM_OBJ, base_on, buf_x, buf_y, check_x, check_y, flag_drop, is_ally, player_Damage, player_landed, spr_pos);
SCRIPTS(arw_add, arw_del, obj_add, obj_del);

EVENT(obj_Check_Base, Create)
{
    player_landed = 0;
    player_Damage = 0;
    image_speed = 0.5;
    check_x = 0;
    check_y = 0;
    buf_x = 0;
    buf_y = 0;
    AM_OBJ = 0;
    spr_pos = 0;
    is_ally = 0;
    flag_drop = spr_Check_Base_Flag_Down;
    base_on = 0;
}

EVENT(obj_Check_Base, Room_Start)
{
    if (is_ally > 0.5) {
        sprite_index = spr_Check_Base_Red;
        flag_drop = spr_Check_Base_Red_Flag_Down;
    }
    if (AM_OBJ > 0.5) {
        obj_add(id);
        arw_add(id);
    }
}

// There is no off signal: a base once on stays on.
EVENT(obj_Check_Base, Alarm, 10)
{
    show_debug_message("Landing base activated");
    base_on = 1;
}

// The ship counts as landed when it is within 0.2 pixel on both axes of where it was two watch steps back.
EVENT(obj_Check_Base, Step)
{
    if (!(std::trunc(base_on.Real()) >= 1 && std::trunc(AM_OBJ.Real()) >= 1 && !(player_landed > 0.5))) return;
    Value ship = collision_rectangle(bbox_left, bbox_bottom - 14, bbox_right, bbox_bottom, obj_Player, false, false);
    if (ship == noone) return;
    Value px = of(ship)[x], py = of(ship)[y];
    bool stillX = px > check_x - 0.2 && px < check_x + 0.2;
    bool stillY = py > check_y - 0.2 && py < check_y + 0.2;
    if (stillX && stillY) {
        obj_del(id);
        arw_del(id);
        player_landed = 1;
    }
    check_x = buf_x;
    check_y = buf_y;
    buf_x = px;
    buf_y = py;
}

EVENT(obj_Check_Base, Draw)
{
    if (!(player_landed > 0.5)) {
        draw_self();
        return;
    }
    spr_pos += 1;
    if (spr_pos > 11) spr_pos = 11;
    draw_sprite(flag_drop, spr_pos, x, y);
}
