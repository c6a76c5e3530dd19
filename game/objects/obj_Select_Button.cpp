// One plate of the set-up room's weapon lists: a primary gun, a secondary weapon or the shield, lit while it
// matches the player's set-up; a click fits it (the shield's plate fits and removes).
#include "game/kit/Kit.h"

VARIABLES(HAS_SHIELD, col1, col2, secondary_num, sprite_off, sprite_on, text_Name, text_X, text_Y, text_col,
          turret_gun_num, type, weapon);

EVENT(obj_Select_Button, Create)
{
    text_Name = "Pending";
    text_X = x + 8;
    text_Y = y + 8;
    col2 = make_colour_rgb(192, 225, 0);
    col1 = make_colour_rgb(0, 255, 0);
    text_col = col2;
    sprite_on = sprite_index;
    sprite_off = spr_Select_Button_Off;
    type = 0;
    weapon = 0;
}

EVENT(obj_Select_Button, Step)
{
    int kind = Value(type).Int();
    if (kind < 0 || kind > 2) return;
    bool chosen = kind == 0   ? weapon == of(obj_Player_Info)[turret_gun_num]
                  : kind == 1 ? weapon == of(obj_Player_Info)[secondary_num]
                              : of(obj_Player_Info)[HAS_SHIELD] > 0.5;
    sprite_index = chosen ? Value(sprite_on) : Value(sprite_off);
    text_col = chosen ? Value(col1) : Value(col2);
}

EVENT(obj_Select_Button, Mouse, 4)
{
    int kind = Value(type).Int();
    Value pick = weapon;
    if (kind == 0) {
        WITH(obj_Player_Info) { turret_gun_num = pick; }
    } else if (kind == 1) {
        WITH(obj_Player_Info) { secondary_num = pick; }
    } else if (kind == 2) {
        Value fitted = of(obj_Player_Info)[HAS_SHIELD] <= 0.5 ? 1 : 0;
        WITH(obj_Player_Info) { HAS_SHIELD = fitted; }
    }
}

EVENT(obj_Select_Button, Draw)
{
    draw_self();
    draw_set_font(fnt_Msg_Razer);
    draw_text_colour(text_X, text_Y, text_Name, text_col, text_col, text_col, text_col, 1);
}
