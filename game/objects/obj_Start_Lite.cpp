// The four-mission title console: title, instructions, mission list and a full-screen option, read from
// pad, keyboard and mouse; a chosen mission sets the loadout and the briefing and goes to be briefed.
#include "game/kit/Kit.h"
#include "game/objects/StartConsoleLayout.h"

// The screens follow one another: a confirm on the title raises user event 4 for the instructions,
// the next raises 0 for the mission list, and there event 1 starts a mission, opens the options or
// quits. Event 3 serves the options and leads back to the list. Step turns each device's input
// into a change of `selected` or a confirm, and SCREENMODE decides which event that confirm
// raises. Create leaves the geometry at zero and Alarm 11 measures it from the skeleton, after
// which drawing and hit areas share text_x, text_y and the row pitch.
VARIABLES(BRIEFING, CAN_SCREENSHOT, DEF_FULLSCREEN, FULLSCREEN, GAMEPAD_CONTROLS, HC_FLIGHT, HC_GUNSWITCH, HC_LIVE,
          HC_MENU, HC_TURRET, HUD_CREATE, IS_LITE, MOBILE_CONTROLS, MOUSE_CONTROLS, PAD_DOWN, PAD_UP, SCREENMODE,
          SM_INST, SM_MISSLIST, SM_OPT, SM_START, START_MENU_ON, active_lx, active_ly, active_rx, active_ry,
          axis_check, axis_count, but_lx, but_ly, but_num, but_rx, but_ry, button_spacing, button_sprite,
          button_width, cover, current_briefing, dev_key, exit_x, exit_y, menu_font, menu_list, num_Story,
          options_list, player_Ship, player_skin, secondary_num, selected, start_lx, start_ly, start_rx,
          start_ry, story_lx, story_ly, story_rx, story_ry, temp_bone_map, text_step, text_x, text_y,
          turret_gun_num);
SCRIPTS(settings_ini_save);

FILE_LOCAL_BEGIN

// The options' first line as the full-screen setting stands.
kit::Value LiteFullscreenLine()
{
    using namespace kit::vars;
    // Only returns the text; the caller stores it in options_list[0], and must do so again after
    // each change of the setting.
    return Value("Fullscreen - ") + (global.FULLSCREEN > 0.5 ? "ON" : "OFF");
}

// The selection one line down or up over a list, wrapping at its ends, with the tick.
void LiteMove(const kit::Value& list, int by)
{
    using namespace kit::vars;
    selected += by;
    audio_play_sound(snd_FE_Menu_Tick, 100, false);
    // With the six menu rows, down from 5 gives 6 and wraps to 0, and up from 0 gives -1 and wraps
    // to 5.
    if (by > 0 && selected > array_length_1d(list) - 1) selected = 0;
    if (by < 0 && selected < 0) selected = array_length_1d(list) - 1;
}

// A confirm: the select sound, then the user event.
void LiteConfirm(int user)
{
    using namespace kit::vars;
    audio_play_sound(snd_FE_Button_Press, 100, false);
    // The event runs at once, so SCREENMODE may name another screen when this returns.
    event_user(user);
}

// The list screens' tracks.
void LiteOpenedLook()
{
    using namespace kit::vars;
    skeleton_animation_set_ext("buttons0", 2);
    skeleton_animation_set_ext("start2", 4);
    skeleton_animation_set_ext("title1", 3);
    // Takes track 6 back from "story1", which Alarm 2 may have put there.
    skeleton_animation_set_ext("story0", 6);
}

// A bone's room position, the scratch map cleared after it.
void LiteBone(const char* bone, kit::Value& bx, kit::Value& by)
{
    using namespace kit::vars;
    skeleton_bone_state_get(bone, temp_bone_map);
    // The map's values count from the instance, so its own position is added: x 100 and worldX 40
    // give 140.
    bx = x + ds_map_find_value(temp_bone_map, "worldX");
    by = y + ds_map_find_value(temp_bone_map, "worldY");
    // Keeps one bone's values from lingering in the shared map when the next bone is read.
    ds_map_clear(temp_bone_map);
}

// A list drawn with its bars, texts and pointer.
void LiteDrawList(const kit::Value& list)
{
    using namespace kit::vars;
    // The same pitch as the hit areas in Alarm 11; change both together or the mouse picks a row
    // other than the one drawn under it.
    Value pitch = text_step + button_spacing;
    for (Value i = 0; i < array_length_1d(list); i += 1)
        draw_sprite_ext(button_sprite, -1, text_x - 4, text_y + i * pitch, image_xscale, image_yscale, 0, c_white, 1);
    draw_set_font(menu_font);
    draw_set_colour(c_lime);
    for (Value i = 0; i < array_length_1d(list); i += 1) draw_text(text_x, text_y + i * pitch, list[i]);
    // Touch control has no moving highlight, so the pointer and its glyphs are left out.
    if (global.MOBILE_CONTROLS > 0.5) return;
    Value px = text_x + 196;
    // The step leaves out button_spacing, which is nonzero only under mobile controls, and those
    // have returned above. Row 2 puts the pointer at text_y + 60 with a step of 27.
    Value py = text_y + 6 + selected * text_step;
    draw_sprite(spr_Menu_Pointer, -1, px, py);
    // Each glyph moves 16 further right, so with both schemes on they stand side by side, at
    // text_x + 212 and text_x + 228.
    if (global.GAMEPAD_CONTROLS > 0.5) {
        px += 16;
        draw_sprite(spr_Menu_A, -1, px, py);
    }
    if (global.MOUSE_CONTROLS > 0.5) {
        px += 16;
        draw_sprite(spr_Menu_E, -1, px, py);
    }
}

FILE_LOCAL_END;

EVENT(obj_Start_Lite, Create)
{
    global.CAN_SCREENSHOT = 0;
    global.HUD_CREATE = 0;
    global.HC_TURRET = 0;
    global.HC_FLIGHT = 0;
    global.HC_MENU = 0;
    global.HC_LIVE = 0;
    global.HC_GUNSWITCH = 0;
    alarm[11] = 3;
    // The one scratch map that LiteBone fills and clears for each bone; it must exist before Alarm
    // 11 runs.
    temp_bone_map = ds_map_create();
    exit_x = x;
    exit_y = y;
    start_console::Layout();
    // A starting loadout. Choosing a mission overwrites the ship, turret gun and secondary, but
    // the skin set here stays.
    of(obj_Player_Info)[player_Ship] = 2;
    of(obj_Player_Info)[player_skin] = 2;
    of(obj_Player_Info)[turret_gun_num] = 0;
    of(obj_Player_Info)[secondary_num] = 4;
    axis_count = 0;
    axis_check = 5;
    selected = 0;
    // The order is tied to user event 1: rows 0 to 3 index its mission table, 4 opens the options
    // and 5 quits.
    menu_list[0] = "Mission 1";
    menu_list[1] = "Mission 2";
    menu_list[2] = "Mission 3";
    menu_list[3] = "Mission 4";
    menu_list[4] = "Options";
    menu_list[5] = "Exit Game";
    // One hit area per menu row. The options use the same areas with three rows, and a press on
    // rows 3 to 5 there matches no branch.
    but_num = 6;
    text_x = 0;
    // Zero holds back the mission list's drawing until Alarm 11 has found the "Screen" bone.
    text_y = 0;
    text_step = 27;
    button_spacing = 0;
    menu_font = fnt_Start_Console_PC;
    button_sprite = spr_Button_Highlight;
    if (global.MOBILE_CONTROLS > 0.5) {
        button_spacing = 24;
        menu_font = fnt_Start_Console_Mobile;
        // Only a view taller than 500 gets the larger look: the step becomes 39.15 and the pitch
        // 63.15, while a smaller mobile view keeps 27 and a pitch of 51.
        if (view_hview[0] > 500) {
            image_xscale = 1.45;
            image_yscale = 1.45;
            text_step = text_step * 1.45;
        }
    }
    // The unscaled width; Alarm 11 multiplies it by image_xscale for the hit areas.
    button_width = sprite_get_width(spr_Button_Highlight);
    global.IS_LITE = 1;
    // Single zero rectangles, so that the click loop can index the arrays before the bones are
    // read.
    start_lx[0] = 0;
    start_ly[0] = 0;
    start_rx[0] = 0;
    start_ry[0] = 0;
    but_lx[0] = 0;
    but_ly[0] = 0;
    but_rx[0] = 0;
    but_ry[0] = 0;
    story_lx[0] = 0;
    story_ly[0] = 0;
    story_rx[0] = 0;
    story_ry[0] = 0;
    active_lx[0] = 0;
    active_ly[0] = 0;
    active_rx[0] = 0;
    active_ry[0] = 0;
    options_list[0] = LiteFullscreenLine();
    options_list[1] = "Cancel";
    options_list[2] = "Apply";
    DEF_FULLSCREEN = global.FULLSCREEN;
    // The same number as SM_START just below, so the console opens on the title.
    SCREENMODE = 0;
    SM_START = 0;
    SM_INST = 1;
    SM_MISSLIST = 2;
    SM_OPT = 3;
}

EVENT(obj_Start_Lite, Alarm, 11)
{
    cover = 1;
    skeleton_attachment_set("Cover", Value("Cover_") + string(cover));
    Value bx, by;
    LiteBone("Screen", bx, by);
    text_x = bx;
    text_y = by;
    LiteBone("Exit", bx, by);
    exit_x = bx;
    exit_y = by;
    // Each start area is spanned by two bones, the "stl" one for left and top and the "str" one
    // for right and bottom.
    const char* lefts[3] = {"stl0", "stl1", "stl2"};
    const char* rights[3] = {"str0", "str1", "str2"};
    for (int i = 0; i < 3; ++i) {
        LiteBone(lefts[i], bx, by);
        start_lx[i] = bx;
        start_ly[i] = by;
        LiteBone(rights[i], bx, by);
        start_rx[i] = bx;
        start_ry[i] = by;
    }
    Value pitch = text_step + button_spacing;
    for (Value i = 0; i < but_num; i += 1) {
        but_lx[i] = text_x;
        // On a large mobile view with text_y 100, row 1 runs from 163.15 to 202.3; the 24 between
        // rows belongs to none of them.
        but_ly[i] = text_y + i * pitch;
        but_rx[i] = text_x + button_width * image_xscale;
        but_ry[i] = but_ly[i] + text_step;
    }
    // One bone gives only a corner, so width and height are fixed here: "select" at 200, 50
    // reaches to 437, 79.
    struct Area {
        const char* bone;
        double width, height;
    };
    const Area areas[5] = {{"Button_L", 79, 220}, {"Button_R", 79, 220}, {"Cover", 190, 220},
                           {"back", 218, 37},     {"select", 237, 29}};
    for (int i = 0; i < 5; ++i) {
        LiteBone(areas[i].bone, bx, by);
        story_lx[i] = bx;
        story_ly[i] = by;
        story_rx[i] = bx + areas[i].width;
        story_ry[i] = by + areas[i].height;
    }
    // The title's areas go live last, when all the sets have been filled.
    active_lx = start_lx;
    active_ly = start_ly;
    active_rx = start_rx;
    active_ry = start_ry;
}

EVENT(obj_Start_Lite, Alarm, 2)
{
    skeleton_animation_set_ext("story1", 6);
    active_lx = story_lx;
    active_ly = story_ly;
    active_rx = story_rx;
    active_ry = story_ry;
}

EVENT(obj_Start_Lite, Alarm, 10) { game_end(); }

EVENT(obj_Start_Lite, Step)
{
    // Cleared each step, so a stick push counts as one move in the step that sets it.
    PAD_UP = 0;
    PAD_DOWN = 0;
    // Spaces out the repeats of a held stick. A push sets the count to 5 and the line below takes
    // it to 4 in the same step, so the next move comes five steps later. At rest the count keeps
    // falling below zero, and a fresh push is answered at once.
    if (axis_count <= 0) {
        if (gamepad_axis_value(0, gp_axislv) > 0.5) {
            PAD_DOWN = 1;
            axis_count = axis_check;
        }
        if (gamepad_axis_value(0, gp_axislv) < -0.5) {
            PAD_UP = 1;
            axis_count = axis_check;
        }
    }
    axis_count -= 1;
    if (global.MOUSE_CONTROLS > 0.5 && mouse_check_button_pressed(mb_left)) {
        // -4 stands for no area. The loop does not stop at a match, so where areas overlap the
        // highest index wins.
        Value hit = -4;
        for (Value i = 0; i < array_length_1d(active_lx); i += 1)
            if (point_in_rectangle(mouse_x, mouse_y, active_lx[i], active_ly[i], active_rx[i], active_ry[i])) hit = i;
        if (SCREENMODE == SM_START) {
            // The exit area is 100 by 50 from the "Exit" bone; a press anywhere else on the title
            // goes on to the instructions.
            if (point_in_rectangle(mouse_x, mouse_y, exit_x, exit_y, exit_x + 100, exit_y + 50)) game_end();
            else LiteConfirm(4);
        } else if (SCREENMODE == SM_INST) {
            LiteConfirm(0);
        } else if (SCREENMODE == SM_MISSLIST) {
            // A press outside the rows is ignored, and one on a row both selects and confirms it.
            if (hit != -4) {
                selected = hit;
                LiteConfirm(1);
            }
        } else if (SCREENMODE == SM_OPT) {
            if (hit != -4) {
                selected = hit;
                LiteConfirm(3);
            }
        }
    }
    // The keyboard belongs to the mouse scheme. This block and the pad's read SCREENMODE again, so
    // they act on the screen a click has just opened in this same step.
    if (global.MOUSE_CONTROLS > 0.5) {
        if (SCREENMODE == SM_START) {
            if (keyboard_check_pressed(vk_enter)) LiteConfirm(4);
            if (keyboard_check_pressed(vk_escape)) game_end();
        } else if (SCREENMODE == SM_INST) {
            if (keyboard_check_pressed(vk_enter)) LiteConfirm(0);
        } else if (SCREENMODE == SM_MISSLIST) {
            if (keyboard_check_pressed(vk_down)) LiteMove(menu_list, 1);
            if (keyboard_check_pressed(vk_up)) LiteMove(menu_list, -1);
            if (keyboard_check_pressed(vk_enter)) LiteConfirm(1);
        } else if (SCREENMODE == SM_OPT) {
            if (keyboard_check_pressed(vk_down)) LiteMove(options_list, 1);
            if (keyboard_check_pressed(vk_up)) LiteMove(options_list, -1);
            if (keyboard_check_pressed(vk_enter)) LiteConfirm(3);
        }
    }
    if (global.GAMEPAD_CONTROLS > 0.5) {
        if (SCREENMODE == SM_START) {
            if (gamepad_button_check_pressed(0, gp_face1)) LiteConfirm(4);
            if (gamepad_button_check_pressed(0, gp_face2)) game_end();
        } else if (SCREENMODE == SM_INST) {
            if (gamepad_button_check_pressed(0, gp_face1)) LiteConfirm(0);
        } else if (SCREENMODE == SM_MISSLIST || SCREENMODE == SM_OPT) {
            // The pad handles both lists in one branch, so the list and the event to raise are
            // picked as a pair.
            Value list = SCREENMODE == SM_MISSLIST ? Value(menu_list) : Value(options_list);
            int user = SCREENMODE == SM_MISSLIST ? 1 : 3;
            // The pad button and the stick share one test, so using both in a step still moves one
            // row.
            if (gamepad_button_check_pressed(0, gp_padd) || PAD_DOWN > 0.5) LiteMove(list, 1);
            if (gamepad_button_check_pressed(0, gp_padu) || PAD_UP > 0.5) LiteMove(list, -1);
            if (gamepad_button_check_pressed(0, gp_face1)) LiteConfirm(user);
        }
    }
}

EVENT(obj_Start_Lite, User, 4)
{
    // The hit areas are left alone, since the instructions accept a press anywhere.
    SCREENMODE = SM_INST;
    LiteOpenedLook();
}

EVENT(obj_Start_Lite, User, 0)
{
    SCREENMODE = SM_MISSLIST;
    LiteOpenedLook();
    // The rows stay live for the options too, which is why opening and leaving those does not
    // switch areas again.
    active_lx = but_lx;
    active_ly = but_ly;
    active_rx = but_rx;
    active_ry = but_ry;
}

EVENT(obj_Start_Lite, User, 1)
{
    global.num_Story = 1;
    // The four missions: briefing number, then the loadout's ship, turret gun and secondary.
    const double missions[4][4] = {{1, 0, 0, 0}, {3, 2, 0, 4}, {4, 2, 0, 4}, {5, 4, 2, 2}};
    // Row 2, "Mission 3", takes {4, 2, 0, 4}: briefing 4, ship 2, turret gun 0 and secondary 4.
    // All of it is stored before the room changes.
    for (int i = 0; i < 4; ++i) {
        if (selected != i) continue;
        of(obj_Objective_Controller)[current_briefing] = missions[i][0];
        of(obj_Objective_Controller)[BRIEFING] = 1;
        of(obj_Player_Info)[player_Ship] = missions[i][1];
        of(obj_Player_Info)[turret_gun_num] = missions[i][2];
        of(obj_Player_Info)[secondary_num] = missions[i][3];
        room_goto(rm_Briefing);
        return;
    }
    if (selected == 4) {
        SCREENMODE = SM_OPT;
        selected = 0;
        // Taken on each opening, so Cancel goes back to the setting as it was on entry, not to the
        // one at creation.
        DEF_FULLSCREEN = global.FULLSCREEN;
    } else if (selected == 5) {
        game_end();
    }
}

EVENT(obj_Start_Lite, User, 3)
{
    if (selected == 0) {
        // The change shows at once but is not saved until Apply.
        global.FULLSCREEN = global.FULLSCREEN > 0.5 ? 0 : 1;
        window_set_fullscreen(global.FULLSCREEN);
        options_list[0] = LiteFullscreenLine();
    } else if (selected == 1) {
        SCREENMODE = SM_MISSLIST;
        selected = 0;
        // Undoes the toggles made since the options opened, in the setting, the window and the
        // row's text alike.
        global.FULLSCREEN = DEF_FULLSCREEN;
        window_set_fullscreen(global.FULLSCREEN);
        options_list[0] = LiteFullscreenLine();
    } else if (selected == 2) {
        SCREENMODE = SM_MISSLIST;
        selected = 0;
        // Nothing to set on the window here, as the toggle has done it already.
        settings_ini_save();
    }
}

EVENT(obj_Start_Lite, Room_End) { SCREENMODE = SM_START; }

EVENT(obj_Start_Lite, Mouse, 53) {}

EVENT(obj_Start_Lite, Draw)
{
    draw_self();
    if (SCREENMODE == SM_MISSLIST && text_y != 0) LiteDrawList(menu_list);
    if (SCREENMODE == SM_INST) {
        // With both schemes on, both pictures are drawn at the same place, the keyboard and mouse
        // one on top.
        if (global.GAMEPAD_CONTROLS > 0.5) draw_sprite(spr_Lite_Instructions_GP, 0, text_x, text_y);
        if (global.MOUSE_CONTROLS > 0.5) draw_sprite(spr_Lite_Instruction, 0, text_x, text_y);
    }
    if (SCREENMODE == SM_OPT) LiteDrawList(options_list);
    // Placed from the view's right edge, so a view 1000 wide puts it at 858; the credit keeps a
    // fixed 880 across and follows only the height.
    draw_sprite(spr_Copyright, -1, view_wview[0] - 142, view_hview[0] - 32);
    draw_sprite(spr_Credit, -1, 880, view_hview[0] - 32);
}
