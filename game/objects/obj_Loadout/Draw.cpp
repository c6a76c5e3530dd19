// The loadout computer's drawing: the panel's skeleton, and while it is open the arrows or the pad's row
// markers, a frame around each shown choice, the row titles, the chosen names and their descriptions.
#include "game/kit/Kit.h"

VARIABLES(AM_ON, GAMEPAD_CONTROLS, box_x_1, box_x_2, box_y_1, box_y_2, but_l_x1, but_r_x1, button_row,
          desc_equip, desc_primary, desc_secondary, eq1_y1, eq2_y1, equip, equip_1_num, equip_2_num, equip_num,
          equipment_name, fnt_col_green, gp_but_y, primary, primary_num, primary_weapon_name, pw_y1, secondary,
          secondary_num, secondary_weapon_name, sw_y1, t_sep_desc, txt_eq1_name_y, txt_eq1_title_y,
          txt_eq2_name_y, txt_eq2_title_y, txt_name_x, txt_pw_name_y, txt_pw_title_y, txt_sw_name_y,
          txt_sw_title_y, txt_x);

FILE_LOCAL_BEGIN
// An entry of an array, or the text "" for an index the array does not reach.
Value EntryOr(const Value& array, const Value& index)
{
    if (index < 0 || index >= array_length_1d(array)) return "";
    return array[index];
}

// A row's chosen name and, 30 pixels below it, its description wrapped at 300 pixels.
void NameAndDescription(const Value& y, const Value& names, const Value& index, const Value& descriptions)
{
    draw_set_font(fnt_Loadout_Weapon);
    draw_text(txt_name_x, y, EntryOr(names, index));
    draw_set_font(fnt_Loadout_Desc);
    draw_text_ext(txt_name_x, y + 30, EntryOr(descriptions, index), t_sep_desc, 300);
}
FILE_LOCAL_END;

EVENT(obj_Loadout, Draw)
{
    draw_self();
    if (AM_ON == 1 && !(global.GAMEPAD_CONTROLS > 0.5)) {
        const Value tops[4] = {pw_y1, sw_y1, eq1_y1, eq2_y1};
        for (int row = 0; row < 4; ++row) {
            if (row == 2 && !(equip_num >= 1)) break;
            if (row == 3 && !(equip_num >= 2)) break;
            draw_sprite(spr_Loadout_Left, 0, but_l_x1, tops[row]);
            draw_sprite(spr_Loadout_Right, 0, but_r_x1, tops[row]);
        }
    }
    if (AM_ON == 1 && global.GAMEPAD_CONTROLS == 1) {
        Value y = EntryOr(gp_but_y, button_row);
        draw_sprite(spr_Loadout_Left_GP, 0, but_l_x1, y);
        draw_sprite(spr_Loadout_Right_GP, 0, but_r_x1, y);
    }
    if (!(AM_ON > 0.5)) return;
    draw_set_colour(fnt_col_green);
    for (Value r = 0; r <= 1 + equip_num && r < 4; r += 1) {
        Value top = box_y_1[r], bottom = box_y_2[r];
        draw_rectangle(box_x_1, top, box_x_2, bottom, true);
        draw_rectangle(box_x_1 + 1, top + 1, box_x_2 - 1, bottom - 1, true);
    }
    draw_set_font(fnt_Loadout_Title);
    draw_text(txt_x, txt_pw_title_y, "Primary Weapon");
    draw_text(txt_x, txt_sw_title_y, "Secondary Weapon");
    if (equip_num >= 1) draw_text(txt_x, txt_eq1_title_y, "Primary Equipment Slot");
    else draw_text(txt_x, txt_eq1_title_y, "No Equipment Slot Available");
    if (equip_num >= 2) draw_text(txt_x, txt_eq2_title_y, "Secondary Equipment Slot");
    NameAndDescription(txt_pw_name_y, of(obj_ControlPanel)[primary_weapon_name], primary[primary_num], desc_primary);
    NameAndDescription(txt_sw_name_y, of(obj_ControlPanel)[secondary_weapon_name], secondary[secondary_num], desc_secondary);
    if (equip_num >= 1)
        NameAndDescription(txt_eq1_name_y, of(obj_ControlPanel)[equipment_name], EntryOr(equip, equip_1_num), desc_equip);
    if (equip_num >= 2)
        NameAndDescription(txt_eq2_name_y, of(obj_ControlPanel)[equipment_name], EntryOr(equip, equip_2_num), desc_equip);
    draw_set_font(fnt_Loadout_Desc);
}
