// The hangar's ship selector: steps through the campaign's unlocked ships with two arrows or the d-pad,
// shows the ship's name and four rows of stat pips, and hands the choice to the player's profile half a
// second after the last change.
#include "game/kit/Kit.h"

// Keeps a list of unlocked ship numbers and a position in it, and moves that position from Step
// through GoLeft and GoRight. The name and pips follow ship_num at once, while the profile and the
// backdrop wait for alarm 0, which each change restarts. Create must fill the list, the names and
// the stats before Draw reads them. Draw also advances the arrows' fade. The selector's ship_num
// and the profile's ship_Num are separate variables whose names differ only in case.
VARIABLES(GAMEPAD_CONTROLS, MAIN_SCREEN_ON, TUTORIAL_ACTIVE, attach_num, b_hght, b_wid, but_col,
          but_tri_l_x1, but_tri_l_x2, but_tri_l_x3, but_tri_l_y1, but_tri_l_y2, but_tri_l_y3, but_tri_r_x1,
          but_tri_r_x2, but_tri_r_x3, but_tri_r_y1, but_tri_r_y2, but_tri_r_y3, col_limit, col_num_l,
          col_num_r, fnt_col_green, fnt_col_green_dark, pip_b_y, pip_gap, pip_l_x, pip_r_x, pip_size, pip_t_y,
          player_Ship, ship_Num, ship_data_armour, ship_data_equip, ship_data_name, ship_data_speed,
          ship_data_turret, ship_list, ship_name, ship_num, ship_unlocked, slot_num, stats, text_font, text_x,
          text_y);

EVENT(obj_Main_Screen_Ship_Select, Create)
{
    ship_num = 0;
    pip_l_x = 515;
    pip_r_x = 735;
    pip_t_y = 579;
    pip_b_y = 642;
    pip_size = 12;
    pip_gap = 3;
    fnt_col_green = make_colour_rgb(0, 215, 0);
    fnt_col_green_dark = make_colour_rgb(0, 155, 0);
    slot_num = 0;
    // With no ship unlocked the list still holds ship 0, so it is never empty and both arrows stay
    // on that entry.
    ship_list[0] = 0;
    Value count = 0;
    for (Value n = 0; n <= 7; n += 1) {
        if (Value(of(obj_ControlPanel)[ship_unlocked][n]) > 0.5) {
            ship_list[count] = n;
            // ship_num is a ship number and slot_num its place in the list. With ships 0, 2 and 5
            // unlocked and 2 in the profile, ship_num is 2 and slot_num is 1.
            if (n == of(obj_Player_Info)[player_Ship]) {
                ship_num = n;
                slot_num = count;
            }
            count += 1;
        }
    }
    Value chosen = ship_num;
    // Reaches only a backdrop that already exists; its own Create sets attach_num to 0. The local
    // copy is needed because names inside WITH belong to the other instance.
    WITH(obj_Main_Screen_Back) { attach_num = chosen; }
    event_user(0);
    b_wid = 32;
    b_hght = 32;
    but_tri_l_x1 = 532;
    but_tri_l_y1 = 464;
    // The left arrow's corners come out as (532,464), (500,496) and (532,528), with the tip to the
    // left. The right arrow reuses these heights, so moving the left one vertically moves both.
    but_tri_l_x2 = but_tri_l_x1 - b_wid;
    but_tri_l_y2 = but_tri_l_y1 + b_hght;
    but_tri_l_x3 = but_tri_l_x1;
    but_tri_l_y3 = but_tri_l_y2 + b_hght;
    but_tri_r_x1 = 778;
    but_tri_r_y1 = but_tri_l_y1;
    but_tri_r_x2 = but_tri_r_x1 + b_wid;
    but_tri_r_y2 = but_tri_l_y2;
    but_tri_r_x3 = but_tri_r_x1;
    but_tri_r_y3 = but_tri_l_y3;
    but_col[0] = make_colour_rgb(0, 255, 0);
    but_col[1] = make_colour_rgb(0, 255, 0);
    but_col[2] = make_colour_rgb(0, 255, 0);
    but_col[3] = make_colour_rgb(6, 212, 6);
    but_col[4] = make_colour_rgb(6, 212, 6);
    but_col[5] = make_colour_rgb(13, 167, 13);
    but_col[6] = make_colour_rgb(17, 138, 18);
    but_col[7] = make_colour_rgb(20, 114, 21);
    but_col[8] = make_colour_rgb(25, 88, 25);
    but_col[9] = make_colour_rgb(26, 82, 26);
    // These index but_col, from brightest at 0 to darkest at 9. Starting at the limit shows the
    // arrows at rest.
    col_num_l = 9;
    col_num_r = 9;
    col_limit = 9;
    text_x = 658;
    text_y = 472;
    const char* names[8] = {"Wasp", "Griffin", "Hawk", "Falcon", "Hornet", "Mosquito", "Vulture", "Raptor"};
    // Fallback names for ships the profile's table does not reach; the loop below replaces the
    // others.
    for (int n = 0; n < 8; ++n) ship_name[n] = names[n];
    text_font = fnt_Hanger_Ship;
    // A ship that the ship table has no row for shows no filled pips.
    for (int n = 0; n < 8; ++n)
        for (int stat = 0; stat < 4; ++stat) stats[n][stat] = 0;
    // The name table's length sets how many rows are read, so the four stat tables need at least
    // as many entries.
    for (Value n = 0; n < array_length_1d(of(obj_Player_Info)[ship_data_name]); n += 1) {
        ship_name[n] = of(obj_Player_Info)[ship_data_name][n];
        stats[n][0] = of(obj_Player_Info)[ship_data_speed][n];
        stats[n][1] = of(obj_Player_Info)[ship_data_armour][n];
        stats[n][2] = of(obj_Player_Info)[ship_data_turret][n];
        stats[n][3] = of(obj_Player_Info)[ship_data_equip][n];
    }
}

FILE_LOCAL_BEGIN
// The ship at the list position, applied half a second after the last change.
void ApplyPosition()
{
    // A one-ship list wraps back to the same ship and starts no alarm. Otherwise the alarm is set
    // afresh, so quick stepping sends the backdrop only the last ship; at a room speed of 60 the
    // wait is 30 steps.
    if (Value(ship_list[slot_num]) != ship_num) {
        ship_num = ship_list[slot_num];
        alarm[0] = room_speed * 0.5;
    }
}

void GoLeft()
{
    // Restarts the arrow's flash at the brightest colour, even when the ship stays the same.
    col_num_l = 0;
    slot_num -= 1;
    // Wraps to the end: from position 0 in a list of three, -1 becomes 2.
    if (slot_num < 0) slot_num = array_length_1d(ship_list) - 1;
    ApplyPosition();
}

void GoRight()
{
    col_num_r = 0;
    slot_num += 1;
    if (slot_num >= array_length_1d(ship_list)) slot_num = 0;
    ApplyPosition();
}
FILE_LOCAL_END;

EVENT(obj_Main_Screen_Ship_Select, Step)
{
    // The tutorial blocks the pad here but not the mouse below.
    if (global.MAIN_SCREEN_ON > 0.5 && global.GAMEPAD_CONTROLS > 0.5 && !(global.TUTORIAL_ACTIVE > 0.5)) {
        if (gamepad_button_check_pressed(0, gp_padl)) GoLeft();
        if (gamepad_button_check_pressed(0, gp_padr)) GoRight();
    }
    if (global.MAIN_SCREEN_ON > 0.5 && mouse_check_button_pressed(mb_left)) {
        Value mx = mouse_x, my = mouse_y;
        if (point_in_triangle(mx, my, but_tri_l_x1, but_tri_l_y1, but_tri_l_x2, but_tri_l_y2, but_tri_l_x3, but_tri_l_y3))
            GoLeft();
        if (point_in_triangle(mx, my, but_tri_r_x1, but_tri_r_y1, but_tri_r_x2, but_tri_r_y2, but_tri_r_x3, but_tri_r_y3))
            GoRight();
    }
}

EVENT(obj_Main_Screen_Ship_Select, Alarm, 0)
{
    Value chosen = ship_num;
    WITH(obj_Main_Screen_Back)
    {
        // The backdrop puts this attachment on only when its "ship_down" animation ends, so the
        // swap happens with the lift lowered.
        attach_num = chosen;
        event_user(0);
    }
    // Outside the WITH block this is the selector's own event, which writes the choice to the
    // profile.
    event_user(0);
}

EVENT(obj_Main_Screen_Ship_Select, User, 0)
{
    of(obj_Player_Info)[ship_Num] = ship_num;
    // player_Ship is what Create reads to reopen on the same ship; ship_Num is the index the
    // loadout code uses for the equipment slot count. The two must change together.
    of(obj_Player_Info)[player_Ship] = ship_num;
}

EVENT(obj_Main_Screen_Ship_Select, Draw)
{
    bool on = global.MAIN_SCREEN_ON > 0.5;
    Value grey = make_colour_rgb(64, 64, 64);
    image_blend = on ? Value(c_white) : grey;
    draw_self();
    if (on) {
        draw_set_colour(but_col[col_num_l]);
        draw_triangle(but_tri_l_x1, but_tri_l_y1, but_tri_l_x2, but_tri_l_y2, but_tri_l_x3, but_tri_l_y3, false);
        draw_set_colour(but_col[col_limit]);
        draw_triangle(but_tri_l_x1, but_tri_l_y1, but_tri_l_x2, but_tri_l_y2, but_tri_l_x3, but_tri_l_y3, true);
        // One colour step per draw, so a press fades from 0 to 9 over nine draws. It stops at
        // col_limit, the last entry of but_col, and holds still while the screen lacks focus.
        if (col_num_l < col_limit) col_num_l += 1;
        draw_set_colour(but_col[col_num_r]);
        draw_triangle(but_tri_r_x1, but_tri_r_y1, but_tri_r_x2, but_tri_r_y2, but_tri_r_x3, but_tri_r_y3, false);
        draw_set_colour(but_col[col_limit]);
        draw_triangle(but_tri_r_x1, but_tri_r_y1, but_tri_r_x2, but_tri_r_y2, but_tri_r_x3, but_tri_r_y3, true);
        if (col_num_r < col_limit) col_num_r += 1;
    } else {
        draw_set_colour(grey);
        draw_triangle(but_tri_l_x1, but_tri_l_y1, but_tri_l_x2, but_tri_l_y2, but_tri_l_x3, but_tri_l_y3, false);
        draw_triangle(but_tri_r_x1, but_tri_r_y1, but_tri_r_x2, but_tri_r_y2, but_tri_r_x3, but_tri_r_y3, false);
    }
    draw_set_font(text_font);
    draw_set_colour(on ? Value(fnt_col_green) : Value(fnt_col_green_dark));
    Value name = ship_name[ship_num];
    // text_x is the middle of the name: one 100 wide starts at 608. The width depends on the font,
    // which must be set first.
    draw_text(text_x - string_width(name) * 0.5, text_y, name);
    struct Group {
        Value ox, oy;
        int stat;
        Value bright, dim;
    };
    // Each row pairs a position with a column of stats: armour and speed on top, turret and
    // equipment below.
    const Group groups[4] = {
        {pip_l_x, pip_t_y, 1, make_colour_rgb(255, 0, 0), make_colour_rgb(128, 0, 0)},
        {pip_r_x, pip_t_y, 0, make_colour_rgb(0, 255, 0), make_colour_rgb(0, 128, 0)},
        {pip_l_x, pip_b_y, 2, make_colour_rgb(0, 255, 255), make_colour_rgb(0, 0, 255)},
        {pip_r_x, pip_b_y, 3, make_colour_rgb(255, 255, 0), make_colour_rgb(128, 128, 0)},
    };
    for (const Group& g : groups) {
        draw_set_colour(on ? g.bright : g.dim);
        Value value = stats[ship_num][g.stat];
        for (int k = 1; k <= 9; ++k) {
            // Counting from 1 leaves one pip's space after the origin: from 515, the first pip
            // starts at 530 and the ninth at 650.
            Value left = g.ox + Value(k) * (pip_size + pip_gap);
            // The last argument asks for an outline, so a value of 4 gives four filled pips and
            // five hollow ones; above 9 all nine are filled.
            draw_rectangle(left, g.oy, left + pip_size, g.oy + pip_size, !(k <= value));
        }
    }
}
