// The ship set-up screen: ship, skin, primary and secondary weapon picked row by row with the pad or the
// keyboard, shown on the console's skeleton, and stored in the player's profile on accept.
#include "game/kit/Kit.h"

// The screen's state is the row in current and the choice of each row in ptr_list: ship, skin,
// primary, secondary. Create fills ptr_list from obj_Player_Info, Begin_Step passes key presses to
// TempSetupInput, and alarm 0 redraws the skeleton and the statistics panel after a change. Alarm
// 10 writes the choices back and leaves for the hub, while cancel leaves without writing. Ships
// are held here as catalogue positions and turned into ship numbers only when loaded or stored.
VARIABLES(DRAW_TEXT, GAMEPAD_CONTROLS, HC_FLIGHT, HC_GUNSWITCH, HC_LIVE, HC_MENU, HC_TURRET, HUD_CREATE,
          MOBILE_CONTROLS, MOUSE_CONTROLS, current, player_Ship, player_skin, prim_xl, prim_yl, primary,
          ptr_list, ptr_max, scnd_xl, scnd_yl, secondary, secondary_num, ship, ship_name, ship_xl, ship_yl,
          text_font, turret_gun_num);

FILE_LOCAL_BEGIN
// The game's ship number of each catalogue position.
constexpr int kShipNumber[9] = {0, 4, 8, 2, 3, 5, 1, 7, 6};
FILE_LOCAL_END;

EVENT(obj_Temp_Setup, Create)
{
    x = Value(view_wview[0]) * 0.5;
    y = Value(view_hview[0]) * 0.5;
    text_font = 12;
    alarm[0] = 1;
    // Alarm 11 measures where the labels go; DRAW_TEXT stays 0 until then, so Draw does not read
    // positions that are not set yet.
    alarm[11] = 3;
    DRAW_TEXT = 0;
    global.HUD_CREATE = 0;
    global.HC_TURRET = 0;
    global.HC_FLIGHT = 0;
    global.HC_MENU = 0;
    global.HC_LIVE = 0;
    global.HC_GUNSWITCH = 0;
    current = 0;
    skeleton_animation_set("scroll" + string(current));
    // Later tests win: mobile overrides gamepad, and gamepad overrides the keyboard default.
    Value mode = "k";
    if (global.GAMEPAD_CONTROLS > 0.5) mode = "g";
    if (global.MOBILE_CONTROLS > 0.5) mode = "m";
    skeleton_attachment_set("accept", "accept_" + mode);
    skeleton_attachment_set("cancel", "cancel_" + mode);
    // These are the highest valid indices, not counts: 8 for nine ships, 6 for seven primaries, 4
    // for five secondaries. A longer name list needs its limit raised too.
    ptr_max[0] = 8;
    ptr_max[1] = 8;
    ptr_max[2] = 6;
    ptr_max[3] = 4;
    const char* ships[9] = {"Wasp", "Hornet", "Kite", "Hawk", "Falcon", "Mosquito", "Griffin", "Raptor", "Vulture"};
    for (int i = 0; i < 9; ++i) ship_name[i] = ships[i];
    const char* primaries[7] = {"Cannon 1", "Cannon 2", "Pulse Laser", "Shotgun", "Beam Laser", "Lightning", "Plasma"};
    for (int i = 0; i < 7; ++i) primary[i] = primaries[i];
    const char* secondaries[5] = {"Small Bomb", "Missile", "Cluster Bomb", "Large Bomb", "Rockets"};
    for (int i = 0; i < 5; ++i) secondary[i] = secondaries[i];
    // A ship number the table does not hold opens on the first ship.
    ptr_list[0] = 0;
    // Reverse lookup from ship number to position: a stored 8 is found at position 2, the Kite.
    for (int i = 0; i < 9; ++i)
        if (Value(of(obj_Player_Info)[player_Ship]) == kShipNumber[i]) ptr_list[0] = i;
    ptr_list[1] = of(obj_Player_Info)[player_skin];
    ptr_list[2] = of(obj_Player_Info)[turret_gun_num];
    ptr_list[3] = of(obj_Player_Info)[secondary_num];
    // A loaded value outside its row's range has no catalogue entry to show: the row opens on its first one.
    for (int row = 1; row < 4; ++row) {
        Value v = ptr_list[row];
        // The floor test also turns away fractions: 2.5 lies within the range but is no index, so
        // it becomes 0.
        if (!(v >= 0 && v <= ptr_max[row] && v == floor(v))) ptr_list[row] = 0;
    }
}

EVENT(obj_Temp_Setup, Alarm, 0)
{
    skeleton_animation_set("scroll" + string(current));
    // The attachment name is the ship name followed by the skin number, so position 2 with skin 3
    // asks for "Kite3".
    skeleton_attachment_set("ship_skin", Value(ship_name[ptr_list[0]]) + string(ptr_list[1]));
    // The panel's table is indexed by catalogue position, so it gets ptr_list[0] and not the ship
    // number.
    of(obj_Temp_Setup_Stats)[ship] = ptr_list[0];
    of(obj_Temp_Setup_Stats)[alarm][0] = 1;
}

EVENT(obj_Temp_Setup, Alarm, 10)
{
    Value position = floor(ptr_list[0]);
    // The range test guards the table index; position 2 is stored as ship number 8, which Create
    // maps back to 2.
    if (position >= 0 && position <= 8) of(obj_Player_Info)[player_Ship] = kShipNumber[position.Int()];
    of(obj_Player_Info)[player_skin] = ptr_list[1];
    of(obj_Player_Info)[turret_gun_num] = ptr_list[2];
    of(obj_Player_Info)[secondary_num] = ptr_list[3];
    room_goto(rm_Hub);
}

EVENT(obj_Temp_Setup, Alarm, 11)
{
    Value map = ds_map_create();
    skeleton_bone_state_get("ship", map);
    // Bone positions are added to this instance's x and y and measured once, so the labels stay
    // put afterwards.
    ship_xl = x + Value(ds_map_find_value(map, "worldX"));
    ship_yl = y + Value(ds_map_find_value(map, "worldY"));
    ds_map_clear(map);
    skeleton_bone_state_get("weapon", map);
    prim_xl = x + Value(ds_map_find_value(map, "worldX"));
    prim_yl = y + Value(ds_map_find_value(map, "worldY"));
    ds_map_clear(map);
    skeleton_bone_state_get("sec", map);
    scnd_xl = x + Value(ds_map_find_value(map, "worldX"));
    scnd_yl = y + Value(ds_map_find_value(map, "worldY"));
    ds_map_clear(map);
    DRAW_TEXT = 1;
}

FILE_LOCAL_BEGIN
// One row's input: the row moves, the row's value steps, accept, cancel.
void TempSetupInput(Value nextRow, Value previousRow, Value nextValue, Value previousValue, Value accept, Value cancel)
{
    if (nextRow) {
        current += 1;
        if (current > 3) current = 0;
        alarm[0] = 1;
    }
    if (previousRow) {
        current -= 1;
        if (current < 0) current = 3;
        alarm[0] = 1;
    }
    if (nextValue) {
        ptr_list[current] = Value(ptr_list[current]) + 1;
        if (Value(ptr_list[current]) > ptr_max[current]) ptr_list[current] = 0;
        alarm[0] = 1;
    }
    if (previousValue) {
        ptr_list[current] = Value(ptr_list[current]) - 1;
        if (Value(ptr_list[current]) < 0) ptr_list[current] = ptr_max[current];
        alarm[0] = 1;
    }
    if (accept) alarm[10] = 1;
    if (cancel) room_goto(rm_Hub);
}
FILE_LOCAL_END;

EVENT(obj_Temp_Setup, Begin_Step)
{
    // The two tests are independent, so with both flags on either device works. Arguments are
    // positional: right and left change the row, up and down its value.
    if (global.GAMEPAD_CONTROLS > 0.5)
        TempSetupInput(gamepad_button_check_pressed(0, gp_padr), gamepad_button_check_pressed(0, gp_padl),
                       gamepad_button_check_pressed(0, gp_padu), gamepad_button_check_pressed(0, gp_padd),
                       gamepad_button_check_pressed(0, gp_face1), gamepad_button_check_pressed(0, gp_face2));
    if (global.MOUSE_CONTROLS > 0.5)
        TempSetupInput(keyboard_check_pressed(vk_right), keyboard_check_pressed(vk_left),
                       keyboard_check_pressed(vk_up), keyboard_check_pressed(vk_down),
                       keyboard_check_pressed(vk_enter), keyboard_check_pressed(vk_backspace));
}

EVENT(obj_Temp_Setup, Draw)
{
    draw_self();
    if (DRAW_TEXT == 1) {
        draw_set_font(text_font);
        draw_set_colour(c_lime);
        // ptr_list can index the names directly because Create and TempSetupInput keep each row
        // within its limit. The skin has no label, as it shows in the ship's attachment.
        draw_text(ship_xl + 32, ship_yl + 12, ship_name[ptr_list[0]]);
        draw_text(prim_xl + 30, prim_yl + 12, primary[ptr_list[2]]);
        draw_text(scnd_xl + 24, scnd_yl + 12, secondary[ptr_list[3]]);
    }
    draw_set_colour(c_fuchsia);
    draw_set_font(21);
    draw_text(525, 620, "Placeholder Screen");
}
