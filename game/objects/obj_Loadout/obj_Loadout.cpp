// The hangar's loadout computer: a folding panel that offers the unlocked weapons and equipment, stepped
// with the mouse's arrows or the pad's row cursor; closing hands the weapons to the player's profile and
// saves the ship set-up.
#include "game/kit/Kit.h"
#include "game/scripts/TextLines.h"

VARIABLES(AM_ON, box_x_1, box_x_2, box_y_1, box_y_2, txt_eq1_name_y, txt_eq1_title_y, txt_eq2_name_y,
          txt_eq2_title_y, txt_name_x, txt_pw_name_y, txt_pw_title_y, txt_sw_name_y, txt_sw_title_y, txt_x, CAMP_TUT_FIRST_TIME, GAMEPAD_CONTROLS, HANGAR_TUT_MONITOR, LANG, MAIN_SCREEN_ON, OFF, ON, STATE,
          but_l_x1, but_l_x2, but_r_x1, but_r_x2, button_row, cl_x1, cl_x2, cl_y1, cl_y2, desc_equip,
          desc_primary, desc_secondary, eq1_y1, eq1_y2, eq2_y1, eq2_y2, equip, equip_1_num, equip_2_num,
          equip_num, equipment_unlocked, fnt_col_green, gp_but_y, primary, primary_num, primary_weapon_unlocked,
          pw_y1, pw_y2, secondary, secondary_num, secondary_weapon_unlocked, ship_Num, ship_data_equip, sw_y1,
          sw_y2, t_sep_desc, turret_gun_num);
SCRIPTS(save_ship_setup);

FILE_LOCAL_BEGIN
// The offered indices of one unlocked table, ascending; index 0 alone when none is unlocked.
void FillList(const kit::InstanceVar& list, const kit::InstanceVar& unlocked)
{
    list[0] = 0;
    Value count = 0;
    Value table = of(obj_ControlPanel)[unlocked];
    for (Value i = 0; i < array_length_1d(table); i += 1) {
        if (Value(table[i]) > 0.5) {
            list[count] = i;
            count += 1;
        }
    }
}

// The description file's lines, by index, over entries 0..10 that start as the number 0; an index the file
// lost (cut short or missing) has an empty description.
void ReadDescriptions(const kit::InstanceVar& descriptions, const char* file)
{
    descriptions[10] = 0;
    text_lines::Text text = text_lines::Read(working_directory + Value("Localisation/") + global.LANG + "/Data/" + file);
    for (Value n = 0; n < text.Count(); n += 1) descriptions[n] = text_lines::Line(text, n, "");
    if (!text_lines::Short(text, 11, "the entries it lacks have no description")) return;
    for (Value n = text.Count(); n <= 10; n += 1) descriptions[n] = "";
}

// A weapon position one back or one forward in a list of n, wrapping at both ends.
Value StepWeapon(Value position, bool forward, Value n)
{
    if (forward) {
        position += 1;
        if (position >= n) position = 0;
    } else {
        position -= 1;
        if (position < 0) position = n - 1;
    }
    return position;
}

// An equipment slot's position one back or one forward, passing over the other slot's position. A list of
// one item leaves the slot where it is: there is no other item to step to.
Value StepEquipment(Value s, bool forward, Value o)
{
    Value n = array_length_1d(equip);
    if (n <= 1) return s;
    if (forward) {
        s += 1;
        if (s == o) s += 1;
        if (s >= n) s = 0;
        if (s == o) s += 1;
    } else {
        s -= 1;
        if (s == o) s -= 1;
        if (s < 0) s = n - 1;
        if (s == o) s -= 1;
    }
    return s;
}

// The cursor row's choice (0 primary, 1 secondary, 2 and 3 the equipment slots) one back or forward.
void StepRow(Value row, bool forward)
{
    if (row == 0) primary_num = StepWeapon(primary_num, forward, array_length_1d(primary));
    else if (row == 1) secondary_num = StepWeapon(secondary_num, forward, array_length_1d(secondary));
    else if (row == 2) equip_1_num = StepEquipment(equip_1_num, forward, equip_2_num);
    else if (row == 3) equip_2_num = StepEquipment(equip_2_num, forward, equip_1_num);
}

// The profile keeps the equipment items themselves (the entries of `equip`), as it keeps the weapons.
void HandOverEquipment(const kit::InstanceVar& profileSlot, const Value& position)
{
    if (position >= 0 && position < array_length_1d(equip)) of(obj_Player_Info)[profileSlot] = equip[position];
}

// The position in `equip` of the item the profile has fitted, or the current position when it is not offered.
Value PositionOf(const Value& item, Value position)
{
    for (Value i = 0; i < array_length_1d(equip); i += 1)
        if (Value(equip[i]) == item) position = i;
    return position;
}

void Close()
{
    of(obj_Player_Info)[turret_gun_num] = primary[primary_num];
    of(obj_Player_Info)[secondary_num] = secondary[secondary_num];
    // Only the slots this ship has are fitted; a hidden slot's choice stays the profile's.
    if (equip_num >= 1) HandOverEquipment(equip_1_num, equip_1_num);
    if (equip_num >= 2) HandOverEquipment(equip_2_num, equip_2_num);
    event_user(1);
    AM_ON = 0;
}

bool Inside(Value x1, Value y1, Value x2, Value y2)
{
    return Value(point_in_rectangle(mouse_x, mouse_y, x1, y1, x2, y2)) > 0.5;
}
FILE_LOCAL_END;

EVENT(obj_Loadout, Create)
{
    AM_ON = 0;
    STATE = 0;
    OFF = 0;
    ON = 1;
    cl_x1 = 145;
    cl_y1 = 541;
    cl_x2 = 288;
    cl_y2 = 629;
    but_l_x1 = 702;
    but_l_x2 = 754;
    but_r_x1 = 765;
    but_r_x2 = 816;
    pw_y1 = 141;
    pw_y2 = 212;
    sw_y1 = 268;
    sw_y2 = 338;
    eq1_y1 = 393;
    eq1_y2 = 463;
    eq2_y1 = 513;
    eq2_y2 = 584;
    // The drawing's layout.
    box_x_1 = 397;
    box_x_2 = 600;
    const int tops[4] = {140, 268, 392, 514}, bottoms[4] = {166, 293, 418, 540};
    for (int r = 0; r < 4; ++r) {
        box_y_1[r] = tops[r];
        box_y_2[r] = bottoms[r];
    }
    txt_x = 398;
    txt_name_x = 405;
    txt_pw_title_y = 107;
    txt_sw_title_y = 233;
    txt_eq1_title_y = 358;
    txt_eq2_title_y = 480;
    txt_pw_name_y = 140;
    txt_sw_name_y = 267;
    txt_eq1_name_y = 392;
    txt_eq2_name_y = 513;
    equip_num = Value(of(obj_Player_Info)[ship_data_equip])[Value(of(obj_Player_Info)[ship_Num])];
    button_row = 0;
    gp_but_y[0] = 141;
    gp_but_y[1] = 268;
    gp_but_y[2] = 393;
    gp_but_y[3] = 513;
    FillList(primary, primary_weapon_unlocked);
    FillList(secondary, secondary_weapon_unlocked);
    FillList(equip, equipment_unlocked);
    draw_set_font(fnt_Loadout_Desc);
    t_sep_desc = string_height("G");
    fnt_col_green = make_colour_rgb(0, 215, 0);
    primary_num = 0;
    secondary_num = 0;
    equip_1_num = 0;
    equip_2_num = 0;
    for (Value i = 0; i < array_length_1d(primary); i += 1)
        if (Value(primary[i]) == of(obj_Player_Info)[turret_gun_num]) primary_num = i;
    for (Value i = 0; i < array_length_1d(secondary); i += 1)
        if (Value(secondary[i]) == of(obj_Player_Info)[secondary_num]) secondary_num = i;
    // The equipment slots open on the profile's fitted items; two slots never open on one item.
    equip_1_num = PositionOf(of(obj_Player_Info)[equip_1_num], equip_1_num);
    equip_2_num = PositionOf(of(obj_Player_Info)[equip_2_num], equip_2_num);
    if (equip_2_num == equip_1_num && array_length_1d(equip) > 1) equip_2_num = equip_1_num == 0 ? 1 : 0;
    ReadDescriptions(desc_primary, "desc_primary.txt");
    ReadDescriptions(desc_secondary, "desc_secondary.txt");
    ReadDescriptions(desc_equip, "desc_equip.txt");
}

EVENT(obj_Loadout, Step)
{
    if (AM_ON > 0.5) {
        if (Value(global.CAMP_TUT_FIRST_TIME[3]) > 0.5) {
            global.HANGAR_TUT_MONITOR[1] = 1;
            global.CAMP_TUT_FIRST_TIME[3] = 0;
        }
        if (mouse_check_button_pressed(mb_left)) {
            if (Inside(cl_x1, cl_y1, cl_x2, cl_y2)) Close();
            const Value rows[4][2] = {{pw_y1, pw_y2}, {sw_y1, sw_y2}, {eq1_y1, eq1_y2}, {eq2_y1, eq2_y2}};
            for (int row = 0; row < 4; ++row) {
                if (row == 2 && !(equip_num >= 1)) continue;
                if (row == 3 && !(equip_num >= 2)) continue;
                if (Inside(but_l_x1, rows[row][0], but_l_x2, rows[row][1])) StepRow(row, false);
                if (Inside(but_r_x1, rows[row][0], but_r_x2, rows[row][1])) StepRow(row, true);
            }
        }
    }
    if (global.GAMEPAD_CONTROLS == 1 && AM_ON == 1) {
        if (gamepad_button_check_pressed(0, gp_face3)) Close();
        if (gamepad_button_check_pressed(0, gp_padd)) {
            button_row += 1;
            if (button_row > 1 + equip_num) button_row = 0;
        }
        if (gamepad_button_check_pressed(0, gp_padu)) {
            button_row -= 1;
            if (button_row < 0) button_row = 1 + equip_num;
        }
        if (gamepad_button_check_pressed(0, gp_padl)) StepRow(button_row, false);
        if (gamepad_button_check_pressed(0, gp_padr)) StepRow(button_row, true);
    }
}

EVENT(obj_Loadout, User, 0)
{
    STATE = ON;
    skeleton_attachment_set("CLOSE", global.GAMEPAD_CONTROLS > 0.5 ? "CLOSE_GP" : "CLOSE");
}

EVENT(obj_Loadout, User, 1)
{
    STATE = OFF;
    save_ship_setup();
}

EVENT(obj_Loadout, Animation_End)
{
    Value ended = skeleton_animation_get();
    bool on = STATE == ON;
    if (ended == "idle_off") {
        skeleton_animation_set(on ? "on" : "idle_off");
    } else if (ended == "on") {
        skeleton_animation_set(on ? "idle_on" : "off");
        AM_ON = 1;
    } else if (ended == "idle_on") {
        skeleton_animation_set(on ? "idle_on" : "off");
    } else if (ended == "off") {
        skeleton_animation_set(on ? "on" : "idle_off");
        global.MAIN_SCREEN_ON = 1;
    }
}
