// The hangar's objective list: a drop-down panel that shows the chosen campaign-map node's objectives from
// the campaign's objectives file, opened and closed by its button or the pad, or by other hangar objects.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"
#include "game/scripts/TextLines.h"

VARIABLES(BUTTON_ON, GAMEPAD_CONTROLS, LANG, MAIN_SCREEN_ON, OBJECTIVE_LIST_ON, OFF, ON, STATE, TEXT_ON,
          TUTORIAL_ACTIVE, bone_map, button_h, button_w, button_x, button_y, campaign_current, current_node,
          fnt_col_green, intro_text, miss_num, obj_file, objective_text, t_sep, t_width, text_x, text_y);

FILE_LOCAL_BEGIN
void Toggle()
{
    if (STATE == ON) {
        STATE = OFF;
        TEXT_ON = 0;
    } else {
        STATE = ON;
    }
    BUTTON_ON = 0;
}
FILE_LOCAL_END;

EVENT(obj_Objective_List, Create)
{
    skeleton_animation_set("idle_close");
    if (global.GAMEPAD_CONTROLS > 0.5) skeleton_animation_set("idle_close_gp");
    OFF = 0;
    ON = 1;
    STATE = OFF;
    miss_num = of(obj_ControlPanel)[current_node];
    text_x = x - 200;
    text_y = y + 126;
    TEXT_ON = 0;
    BUTTON_ON = 1;
    if (global.OBJECTIVE_LIST_ON > 0.5) alarm[0] = 10;
    button_x = x;
    button_y = y;
    button_w = 164;
    button_h = 30;
    bone_map = ds_map_create();
    draw_set_font(fnt_Start_Console_PC);
    t_sep = string_height("G");
    t_width = 420;
    fnt_col_green = make_colour_rgb(0, 215, 0);
    obj_file = Value(of(obj_ControlPanel)[campaign_current]) == 1 ? "objective_mars.txt" : "objective_ceres.txt";
    // Line 0 is the introduction, line n node n's objectives; node 0 has none of its own. A line the text
    // lost (or a missing file) keeps its error text.
    text_lines::Text text =
        text_lines::Read(working_directory + Value("Localisation/") + global.LANG + "/objectives/" + obj_file);
    text_lines::Short(text, miss_num + 1, "the panel shows their error texts");
    intro_text = text_lines::Line(text, 0, "Error with intro");
    objective_text = miss_num == 0 ? Value("")
                                   : text_lines::Line(text, miss_num, "Error failed to load objective text data from file, whoops");
}

EVENT(obj_Objective_List, Alarm, 0) { STATE = ON; }

EVENT(obj_Objective_List, Step)
{
    if (BUTTON_ON > 0.5 && global.MAIN_SCREEN_ON > 0.5 && mouse_check_button_pressed(mb_left) &&
        point_in_rectangle(mouse_x, mouse_y, button_x, button_y, button_x + button_w, button_y + button_h))
        Toggle();
    if (global.GAMEPAD_CONTROLS > 0.5 && !(global.TUTORIAL_ACTIVE > 0.5) && gamepad_button_check_pressed(0, gp_face4))
        Toggle();
}

EVENT(obj_Objective_List, Animation_Update)
{
    ds_map_clear(bone_map);
    skeleton_bone_state_get("Button", bone_map);
    button_x = x + Value(ds_map_find_value(bone_map, "worldX"));
    button_y = y + Value(ds_map_find_value(bone_map, "worldY"));
}

EVENT(obj_Objective_List, Animation_End)
{
    Value ended = skeleton_animation_get();
    Value suffix = global.GAMEPAD_CONTROLS > 0.5 ? "_gp" : "";
    bool on = STATE == ON;
    if (ended == "idle_close" + suffix) {
        skeleton_animation_set((on ? "open" : "idle_close") + suffix);
    } else if (ended == "open" + suffix) {
        skeleton_animation_set((on ? "idle_open" : "close") + suffix);
        TEXT_ON = on ? 1 : 0;
        if (on) BUTTON_ON = 1;
    } else if (ended == "idle_open" + suffix) {
        skeleton_animation_set((on ? "idle_open" : "close") + suffix);
    } else if (ended == "close" + suffix) {
        skeleton_animation_set((on ? "open" : "idle_close") + suffix);
        TEXT_ON = on ? 1 : 0;
        if (!on) BUTTON_ON = 1;
    }
}

EVENT(obj_Objective_List, Draw)
{
    image_blend = global.MAIN_SCREEN_ON > 0.5 ? c_white : c_dkgray;
    draw_self();
    if (TEXT_ON > 0.5) {
        draw_set_colour(fnt_col_green);
        draw_set_font(fnt_Start_Console_PC);
        draw_text_ext(text_x, text_y, Value(intro_text) + objective_text, t_sep, t_width);
    }
}

EVENT(obj_Objective_List, Destroy) { ds_map_destroy(bone_map); }

// A room change removes it without its Destroy: what it owns goes here, once.
EVENT(obj_Objective_List, Room_End)
{
    bone_map = owned::FreeMap(bone_map);
}
