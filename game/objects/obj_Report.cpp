// The after-action report at the planet map's right-hand edge: it opens by itself with the report line of
// the mission just flown (or the campaign's opening report), and its button closes and opens it again.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"
#include "game/scripts/TextLines.h"

// Runs the report panel as a request and an animation that follows it. STATE holds what is wanted,
// open or closed, and Animation_End picks the next animation from STATE and the one that just
// ended. BUTTON_ON is the lock between them: a press clears it, and it returns when the panel has
// finished opening or closing. Create loads the text once, and Animation_Update keeps the button's
// click box on its bone.
VARIABLES(BUTTON_ON, CAMPAIGN_START, GAMEPAD_CONTROLS, GIVE_REPORT, LANG, MAIN_SCREEN_ON, MISSION_WIN, OFF, ON,
          STATE, TEXT_ON, UNAVAILABLE, bone_map, button_h, button_w, button_x, button_y, current_node,
          fnt_col_green, gp_string, miss_num, objective_text, t_sep, t_width, text_x, text_y);

FILE_LOCAL_BEGIN

void Toggle()
{
    using namespace kit::vars;
    // Closing hides the text at once, while opening leaves it to Animation_End, when the panel is
    // fully out. An UNAVAILABLE report does not get here, because its BUTTON_ON stays 0.
    if (STATE == ON) {
        STATE = OFF;
        TEXT_ON = 0;
    } else {
        STATE = ON;
    }
}

FILE_LOCAL_END;

EVENT(obj_Report, Create)
{
    STATE = 0;
    OFF = 0;
    ON = 1;
    UNAVAILABLE = 2;
    miss_num = of(obj_ControlPanel)[current_node];
    if (global.CAMPAIGN_START > 0.5) {
        miss_num = 0;
        global.MISSION_WIN = 1;
        global.GIVE_REPORT = 1;
    }
    if (global.GIVE_REPORT > 0.5) {
        // It starts closed and alarm 0 asks for ON ten steps later; the panel moves when the
        // idle_close then playing ends.
        STATE = OFF;
        alarm[0] = 10;
        // Chosen once, so the prompts keep the style of the input in use at creation. Without a
        // report it stays unset, which is fine as "Off" returns before using it.
        gp_string = global.GAMEPAD_CONTROLS > 0.5 ? "_gp" : "";
        skeleton_animation_set("idle_close" + gp_string);
    } else {
        STATE = UNAVAILABLE;
        skeleton_animation_set("Off");
    }
    text_x = x - 363;
    text_y = y - 208;
    TEXT_ON = 0;
    button_w = 58;
    button_h = 66;
    BUTTON_ON = 0;
    bone_map = ds_map_create();
    // string_height measures with the current font, so the font has to be set first.
    draw_set_font(fnt_Start_Console_PC);
    t_sep = string_height("G");
    t_width = 308;
    fnt_col_green = make_colour_rgb(0, 215, 0);
    if (global.GIVE_REPORT > 0.5) {
        Value path = working_directory + "Localisation/" + global.LANG + "/objectives/fail_rep_ceres.txt";
        if (global.MISSION_WIN > 0.5) path = working_directory + "Localisation/" + global.LANG + "/objectives/after_rep_ceres.txt";
        objective_text = text_lines::LineOr(path, miss_num, "Error failed to load objective text data from file, whoops",
                                            "a report it lacks shows its error text");
    }
}

EVENT(obj_Report, Destroy) { ds_map_destroy(bone_map); }

// A room change removes it without its Destroy: what it owns goes here, once.
EVENT(obj_Report, Room_End)
{
    bone_map = owned::FreeMap(bone_map);
}

EVENT(obj_Report, Alarm, 0) { STATE = ON; }

EVENT(obj_Report, Step)
{
    if (global.GAMEPAD_CONTROLS > 0.5 && BUTTON_ON > 0.5 && global.MAIN_SCREEN_ON > 0.5 && gamepad_button_check_pressed(0, gp_face4)) {
        Toggle();
        // Clearing the lock also stops the mouse check below from toggling back in the same step.
        BUTTON_ON = 0;
    }
    if (BUTTON_ON > 0.5 && global.MAIN_SCREEN_ON > 0.5 && mouse_check_button_pressed(mb_left) &&
        point_in_rectangle(mouse_x, mouse_y, button_x, button_y, button_x + button_w, button_y + button_h)) {
        Toggle();
        BUTTON_ON = 0;
    }
}

EVENT(obj_Report, Animation_Update)
{
    ds_map_clear(bone_map);
    skeleton_bone_state_get("Button", bone_map);
    // The bone marks the box's top left corner: with x 1000 and worldX -40, the box runs from 960
    // to 1018.
    button_x = x + ds_map_find_value(bone_map, "worldX");
    button_y = y + ds_map_find_value(bone_map, "worldY");
}

EVENT(obj_Report, Animation_End)
{
    Value ended = skeleton_animation_get();
    if (ended == "Off") {
        skeleton_animation_set("Off");
        return;
    }
    // Matches both styles, so "open" accepts "open" and "open_gp".
    auto is = [&](const char* name) { return ended == name || ended == std::string(name) + "_gp"; };
    auto play = [&](const char* name) { skeleton_animation_set(name + gp_string); };
    // A press on the open panel sets OFF; idle_open plays out, then close, then idle_close, and
    // only then is the button live again.
    if (STATE == OFF) {
        if (is("idle_close")) play("idle_close");
        else if (is("open")) {
            play("close");
            TEXT_ON = 0;
        } else if (is("idle_open")) play("close");
        else if (is("close")) {
            play("idle_close");
            TEXT_ON = 0;
            BUTTON_ON = 1;
        }
    } else if (STATE == ON) {
        if (is("idle_close")) play("open");
        else if (is("open")) {
            play("idle_open");
            TEXT_ON = 1;
            BUTTON_ON = 1;
        } else if (is("idle_open")) play("idle_open");
        else if (is("close")) {
            play("open");
            TEXT_ON = 1;
        }
    }
}

EVENT(obj_Report, Draw)
{
    image_blend = global.MAIN_SCREEN_ON > 0.5 ? make_colour_rgb(255, 255, 255) : make_colour_rgb(64, 64, 64);
    draw_self();
    if (TEXT_ON > 0.5) {
        draw_set_colour(fnt_col_green);
        draw_set_font(fnt_C_Report);
        draw_text_ext(text_x, text_y, objective_text, t_sep, t_width);
    }
}
