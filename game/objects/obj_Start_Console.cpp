// The story title console: a title screen with three touch areas, a menu of five entries and a selector of
// three story covers with their teasers, read from pad, keyboard and left presses; input arms an alarm
// and the action runs in the next step's alarm pass.
#include "game/kit/Kit.h"
#include "game/objects/StartConsoleLayout.h"

// Runs three screens from two flags: the title while START_MENU_ON is off, then the menu, or the
// story selector while STORY_MENU is on. Alarm 11 measures the skeleton's bones once and fills a
// set of click areas for each screen; the active_ arrays hold the set in use, and the alarm that
// opens a screen swaps them together with the flags. Step turns input into a value in selected and
// an armed alarm, and that alarm branches on selected, so selected must be written along with the
// alarm. Draw reads the same flags and positions.
VARIABLES(GAMEPAD_CONTROLS, HC_FLIGHT, HC_GUNSWITCH, HC_LIVE, HC_MENU, HC_TURRET, HUD_CREATE, MOBILE_CONTROLS,
          MOUSE_CONTROLS, PAD_DOWN, PAD_UP, START_MENU_ON, STORY_MENU, active_action, active_lx, active_ly,
          active_rx, active_ry, axis_check, axis_count, but_action, but_lx, but_ly, but_rx, but_ry,
          button_spacing, button_sprite, button_width, cover, dev_key, menu_font, menu_list, num_Story, off_col,
          selected, st_sep, st_width, start_action, start_lx, start_ly, start_rx, start_ry, story_action,
          story_available, story_font, story_lx, story_ly, story_rx, story_ry, story_text, story_x, story_y,
          temp_bone_map, text_step, text_x, text_y);

FILE_LOCAL_BEGIN

// A bone's room position, the scratch map cleared after it.
void ConsoleBone(const kit::Value& bone, kit::Value& bx, kit::Value& by)
{
    using namespace kit::vars;
    // The map receives the bone's offset from the instance, so the instance's own position is
    // added: a bone at worldX 30 on a console at x 100 gives 130. Create must have made the map
    // first.
    skeleton_bone_state_get(bone, temp_bone_map);
    bx = x + ds_map_find_value(temp_bone_map, "worldX");
    by = y + ds_map_find_value(temp_bone_map, "worldY");
    ds_map_clear(temp_bone_map);
}

// The story on the shown cover can be started.
bool ConsoleStoryAvailable()
{
    using namespace kit::vars;
    // Covers count from 1 and the availability list from 0, so cover 3 reads entry 2.
    return global.story_available[cover - 1] > 0.5;
}

// The shown cover and the select button's art for it.
void ConsoleCoverArt()
{
    using namespace kit::vars;
    skeleton_attachment_set("Cover", Value("Cover_") + string(cover));
    if (ConsoleStoryAvailable()) skeleton_attachment_set("select", Value("select_") + dev_key);
    else skeleton_attachment_set("select", "select_lock");
}

FILE_LOCAL_END;

EVENT(obj_Start_Console, Create)
{
    // Four steps, one more than Alarm 11's three: the menu areas must be measured before Alarm 0
    // makes them active, and Alarm 11 would otherwise put the title's areas back over them.
    if (global.START_MENU_ON > 0.5) alarm[0] = 4;
    selected = 0;
    menu_list[0] = "Continue Story";
    menu_list[1] = "Select Story";
    menu_list[2] = "Shop";
    menu_list[3] = "Options";
    menu_list[4] = "Exit Game";
    text_x = 0;
    text_y = 0;
    text_step = 27;
    button_spacing = 0;
    menu_font = fnt_Start_Console_PC;
    button_sprite = spr_Button_Highlight;
    if (global.MOBILE_CONTROLS > 0.5) {
        button_spacing = 24;
        menu_font = fnt_Start_Console_Mobile;
        button_sprite = spr_Button_Highlight;
        // On a view taller than 500 the row height grows with the art, 27 * 1.45 = 39.15, while
        // the 24-pixel gap stays as it is.
        if (view_hview[0] > 500) {
            image_xscale = 1.45;
            image_yscale = 1.45;
            text_step = text_step * 1.45;
        }
    }
    button_width = sprite_get_width(spr_Button_Highlight);
    off_col = make_colour_rgb(0, 205, 0);
    global.HUD_CREATE = 0;
    global.HC_TURRET = 0;
    global.HC_FLIGHT = 0;
    global.HC_MENU = 0;
    global.HC_LIVE = 0;
    global.HC_GUNSWITCH = 0;
    alarm[11] = 3;
    STORY_MENU = 0;
    temp_bone_map = ds_map_create();
    axis_count = 0;
    axis_check = 5;
    start_console::Layout();
    // One-element placeholders, so that Step has an area to read until Alarm 11 stores the
    // measured ones.
    start_lx[0] = 0;
    start_ly[0] = 0;
    start_rx[0] = 0;
    start_ry[0] = 0;
    // These are alarm numbers: the first and third title areas open the menu through Alarm 0, the
    // second quits through Alarm 10.
    start_action[0] = 0;
    start_action[1] = 10;
    start_action[2] = 0;
    but_lx[0] = 0;
    but_ly[0] = 0;
    but_rx[0] = 0;
    but_ry[0] = 0;
    but_action[0] = 0;
    story_lx[0] = 0;
    story_ly[0] = 0;
    story_rx[0] = 0;
    story_ry[0] = 0;
    story_action[0] = 0;
    active_lx[0] = 0;
    active_ly[0] = 0;
    active_rx[0] = 0;
    active_ry[0] = 0;
    active_action[0] = 0;
    story_x = 0;
    story_y = 0;
    cover = 0;
    story_font = fnt_Start_Console_PC;
    // string_height measures in the current font, so the story font has to be set before the line
    // spacing is taken.
    draw_set_font(story_font);
    st_sep = string_height("A");
    st_width = 200;
    story_text[0] = "Error";
    story_text[1] = "Join Rezuzad Durov 'Vexa' as she strives to earn her place in the gunship squadrons of the Zuvaz.";
    story_text[2] = "Who are Zozov? The fate of the world is on the line and only Rezuzad Vexa can save us.";
    story_text[3] = "Doctor Ziduzed has begun his evil machinations.  Can anyone stop him?  Find out in another "
                    "thrilling Rezuzad Vexa adventure, coming soon!";
}

// Places everything that depends on bones: the menu's corner, the teaser's corner and the three
// sets of click areas. It ends with the title's set active.
EVENT(obj_Start_Console, Alarm, 11)
{
    cover = 1;
    skeleton_attachment_set("Cover", Value("Cover_") + string(cover));
    Value bx, by;
    ConsoleBone("Screen", bx, by);
    text_x = bx;
    text_y = by;
    ConsoleBone("Text", bx, by);
    story_x = bx;
    story_y = by;
    for (Value i = 0; i < 3; i += 1) {
        ConsoleBone(Value("stl") + string(i), bx, by);
        start_lx[i] = bx;
        start_ly[i] = by;
        ConsoleBone(Value("str") + string(i), bx, by);
        start_rx[i] = bx;
        start_ry[i] = by;
    }
    // Row i starts i pitches below text_y. Without mobile spacing the pitch is 27, so row 2 covers
    // 54 to 81 below it; with the gap of 24 and no scaling the pitch is 51 and row 2 starts at
    // 102.
    Value pitch = text_step + button_spacing;
    for (Value i = 0; i < 5; i += 1) {
        but_lx[i] = text_x;
        but_ly[i] = text_y + i * pitch;
        but_rx[i] = text_x + button_width * image_xscale;
        but_ry[i] = text_y + i * pitch + text_step;
        // All five rows arm Alarm 1, which tells them apart by selected.
        but_action[i] = 1;
    }
    struct Area {
        const char* bone;
        double width, height, action;
    };
    // The order matters, because a hit stores the row's index in selected and Alarm 3 branches on
    // it: 0 goes back a cover, 1 goes forward, 2 and 4 start. The "back" row arms Alarm 0 instead
    // and returns to the menu. The bone marks an area's top left corner.
    const Area areas[5] = {{"Button_L", 79, 220, 3}, {"Button_R", 79, 220, 3}, {"Cover", 190, 220, 3},
                           {"back", 218, 37, 0},     {"select", 237, 29, 3}};
    for (int i = 0; i < 5; ++i) {
        ConsoleBone(areas[i].bone, bx, by);
        story_lx[i] = bx;
        story_ly[i] = by;
        story_rx[i] = bx + areas[i].width;
        story_ry[i] = by + areas[i].height;
        story_action[i] = areas[i].action;
    }
    active_lx = start_lx;
    active_ly = start_ly;
    active_rx = start_rx;
    active_ry = start_ry;
    active_action = start_action;
}

EVENT(obj_Start_Console, Step)
{
    PAD_UP = 0;
    PAD_DOWN = 0;
    // Limits how often a held stick counts. A push sets the counter to 5 and the same step lowers
    // it to 4, so the stick is read again five steps later. Only the story branch below uses the
    // two flags.
    if (axis_count <= 0) {
        Value axis = gamepad_axis_value(0, gp_axislv);
        if (axis > 0.5) {
            PAD_DOWN = 1;
            axis_count = axis_check;
        }
        if (axis < -0.5) {
            PAD_UP = 1;
            axis_count = axis_check;
        }
    }
    axis_count -= 1;
    // Exactly one of the three is true, and the title wins whatever STORY_MENU holds.
    bool title = !(global.START_MENU_ON > 0.5);
    bool story = !title && STORY_MENU > 0.5;
    bool menu = !title && !story;
    if (global.GAMEPAD_CONTROLS > 0.5) {
        if (title) {
            if (gamepad_button_check_pressed(0, gp_face1)) alarm[0] = 1;
            if (gamepad_button_check_pressed(0, gp_face2)) game_end();
        } else if (menu) {
            if (gamepad_button_check_pressed(0, gp_padd)) {
                selected += 1;
                // Wraps round: from the last of five entries, 4 + 1 = 5 exceeds 4 and becomes 0.
                // Moving up from 0 gives 4.
                if (selected > array_length_1d(menu_list) - 1) selected = 0;
            }
            if (gamepad_button_check_pressed(0, gp_padu)) {
                selected -= 1;
                if (selected < 0) selected = array_length_1d(menu_list) - 1;
            }
            if (gamepad_button_check_pressed(0, gp_face1)) alarm[1] = 1;
        } else {
            if (gamepad_button_check_pressed(0, gp_padr) || PAD_DOWN > 0.5) {
                // In the selector, selected is a command for Alarm 3 and not a highlighted row: 1
                // is next, 0 is previous, 2 is start.
                selected = 1;
                alarm[3] = 1;
            }
            if (gamepad_button_check_pressed(0, gp_padl) || PAD_UP > 0.5) {
                selected = 0;
                alarm[3] = 1;
            }
            if (gamepad_button_check_pressed(0, gp_face1)) {
                selected = 2;
                alarm[3] = 1;
            }
            if (gamepad_button_check_pressed(0, gp_face2)) alarm[0] = 1;
        }
    }
    if (global.MOUSE_CONTROLS > 0.5) {
        if (title) {
            if (keyboard_check_pressed(vk_enter)) alarm[0] = 1;
            if (keyboard_check_pressed(vk_escape)) game_end();
        } else if (menu) {
            if (keyboard_check_pressed(vk_down)) {
                selected += 1;
                if (selected > array_length_1d(active_lx) - 1) selected = 0;
            }
            if (keyboard_check_pressed(vk_up)) {
                selected -= 1;
                if (selected < 0) selected = array_length_1d(active_lx) - 1;
            }
            // The active set supplies the alarm number, which is 1 for the menu's rows.
            if (keyboard_check_pressed(vk_enter)) alarm[Value(active_action[selected]).Int()] = 1;
        } else {
            if (keyboard_check_pressed(vk_right)) {
                selected = 1;
                alarm[3] = 1;
            }
            if (keyboard_check_pressed(vk_left)) {
                selected = 0;
                alarm[3] = 1;
            }
            if (keyboard_check_pressed(vk_enter)) {
                selected = 2;
                alarm[3] = 1;
            }
            if (keyboard_check_pressed(vk_backspace)) alarm[0] = 1;
        }
    }
    if ((global.MOBILE_CONTROLS > 0.5 || global.MOUSE_CONTROLS > 0.5) && mouse_check_button_pressed(mb_left)) {
        Value hit = -4;
        // The loop runs to the end, so where areas overlap the later one wins; -4 means that
        // nothing was hit.
        for (Value i = 0; i < array_length_1d(active_lx); i += 1)
            if (point_in_rectangle(mouse_x, mouse_y, active_lx[i], active_ly[i], active_rx[i], active_ry[i])) hit = i;
        if (hit != -4) {
            selected = hit;
            alarm[Value(active_action[hit]).Int()] = 1;
        }
    }
}

// Opens the menu, both from the title and on the way back from the story selector, which is why it
// also clears STORY_MENU and resets the story track.
EVENT(obj_Start_Console, Alarm, 0)
{
    global.START_MENU_ON = 1;
    STORY_MENU = 0;
    skeleton_animation_set_ext("buttons0", 2);
    skeleton_animation_set_ext("start2", 4);
    skeleton_animation_set_ext("title1", 3);
    skeleton_animation_set_ext("story0", 6);
    active_lx = but_lx;
    active_ly = but_ly;
    active_rx = but_rx;
    active_ry = but_ry;
    active_action = but_action;
}

EVENT(obj_Start_Console, Alarm, 1)
{
    // Entries 2 and 3 have no branch, so choosing them does nothing. Entry 0 needs a story number
    // of 0 or more, the same test that greys it in Draw.
    if (selected == 0) {
        if (global.num_Story >= 0) room_goto(rm_Camp_Ceres);
    } else if (selected == 1) {
        alarm[2] = 1;
    } else if (selected == 4) {
        game_end();
    }
}

// Opens the selector over the menu; from here Step reads the story areas, whose actions are alarms
// 3 and 0.
EVENT(obj_Start_Console, Alarm, 2)
{
    STORY_MENU = 1;
    skeleton_animation_set_ext("story1", 6);
    active_lx = story_lx;
    active_ly = story_ly;
    active_rx = story_rx;
    active_ry = story_ry;
    active_action = story_action;
}

EVENT(obj_Start_Console, Alarm, 3)
{
    if (selected == 0) {
        cover -= 1;
        // The covers stop at both ends and do not wrap: back from 1 gives 0 and returns to 1,
        // forward from 3 gives 4 and returns to 3.
        if (cover <= 0) cover = 1;
        ConsoleCoverArt();
    } else if (selected == 1) {
        cover += 1;
        if (cover >= 4) cover = 3;
        ConsoleCoverArt();
    } else if (selected == 2) {
        if (ConsoleStoryAvailable()) {
            // The stored number counts from 0, so cover 2 stores 1. On a locked story the press
            // has no effect.
            global.num_Story = cover - 1;
            room_goto(rm_Hub);
        }
    } else if (selected == 4) {
        if (ConsoleStoryAvailable()) room_goto(rm_Hub);
    }
}

// Armed by the title's second area.
EVENT(obj_Start_Console, Alarm, 10) { game_end(); }

EVENT(obj_Start_Console, Mouse, 53) {}

EVENT(obj_Start_Console, Other, 58) {}

EVENT(obj_Start_Console, Draw)
{
    draw_self();
    // text_y is 0 until Alarm 11 has measured the screen bone, which keeps the menu from being
    // drawn at the room's corner when the room opens straight into it.
    if (global.START_MENU_ON > 0.5 && text_y != 0) {
        if (STORY_MENU > 0.5) {
            draw_set_font(story_font);
            draw_set_colour(c_lime);
            draw_text_ext(story_x, story_y, story_text[cover], st_sep, st_width);
        } else {
            Value pitch = text_step + button_spacing;
            bool noStory = global.num_Story < 0;
            for (Value i = 0; i < array_length_1d(menu_list); i += 1) {
                Value tint = (i == 0 && noStory) ? Value(c_silver) : Value(c_white);
                draw_sprite_ext(button_sprite, -1, text_x - 4, text_y + i * pitch, image_xscale, image_yscale, 0,
                                tint, 1);
            }
            draw_set_font(menu_font);
            for (Value i = 0; i < array_length_1d(menu_list); i += 1) {
                // Dims the entries that Alarm 1 will not act on: Continue Story without a story,
                // Shop and Options.
                bool off = (i == 0 && noStory) || i == 2 || i == 3;
                draw_set_colour(off ? Value(off_col) : Value(c_lime));
                draw_text(text_x, text_y + i * pitch, menu_list[i]);
            }
            if (!(global.MOBILE_CONTROLS > 0.5)) {
                Value px = text_x + 196;
                // Uses the row height alone, which equals the pitch when Create ran without mobile
                // controls and left the spacing at 0.
                Value py = text_y + 6 + selected * text_step;
                draw_sprite(spr_Menu_Pointer, -1, px, py);
                if (global.GAMEPAD_CONTROLS > 0.5) {
                    // Shifts from the last icon drawn, so with pad and mouse both on the three
                    // sprites stand at 196, 212 and 228 from text_x.
                    px += 16;
                    draw_sprite(spr_Menu_A, -1, px, py);
                }
                if (global.MOUSE_CONTROLS > 0.5) {
                    px += 16;
                    draw_sprite(spr_Menu_E, -1, px, py);
                }
            }
        }
    }
    // Drawn on all three screens and placed by the view's size: in an 800 x 480 view this one
    // stands at 658, 448.
    draw_sprite(spr_Copyright, -1, view_wview[0] - 142, view_hview[0] - 32);
    draw_sprite(spr_Credit, -1, 24, view_hview[0] - 32);
    draw_set_colour(c_fuchsia);
    draw_set_font(fnt_Build);
    draw_text(280, 620, "PREVIEW ALPHA");
}
