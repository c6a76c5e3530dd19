// The briefing screen's set-up: the timeline tables, the control-scheme art and fonts, the held medals,
// the hit areas from the bones three steps in, the choice of briefing or debriefing, and the room's ends.
#include "game/kit/Kit.h"

// Prepares the screen in two stages. Create fills the tables, reads the medals held and measures
// the fonts, while input stays off. Three steps later alarm 11 turns bone positions into text
// positions and hit areas, picks a timeline by story and mission, starts it and lets input in. For
// a debriefing it also updates the story's progress and sets alarm 0, which works out the results.
// Room_Start turns the HUD switches off; alarm 11 and, outside a tutorial, Room_End turn them on.
VARIABLES(AM_ON, BRIEFING, DEBRIEF, FINISHED, GAMEPAD_CONTROLS, HC_FLIGHT, HC_GUNSWITCH, HC_LIVE, HC_MENU,
          HC_TURRET, HUD_CREATE, INPUT_ON, IS_LITE, MOBILE_CONTROLS, MOUSE_CONTROLS, OBJ_LIST_ON, P_GUN_ON,
          P_ROCKET_ON, SUCCESS, TEXT_ON, TUTORIAL, briefing_Done, briefing_font, bronze_Medal, bullet_point_list,
          button, current_Bronze_Medal, current_Cap, current_Done, current_Gold_Medal, current_Mission,
          current_Silver_Medal, current_briefing, debrief_font, debrief_list, debrief_text, debrief_width,
          debrief_x, debrief_y, exit_xl, exit_xr, exit_yl, exit_yr, found_secrets, gold_Medal, mission_list,
          next_line, next_room, next_xl, next_xr, next_yl, next_yr, num_Story, retry_count, silver_Medal, speech,
          t_Sep, t_Sep_d, text_Display, text_width, text_x, text_y, total_retries, total_secrets, tut_num);

FILE_LOCAL_BEGIN

void SetHudSwitches(double on)
{
    // The six switches change together, so the HUD is never left half on by this screen.
    global.HUD_CREATE = on;
    global.HC_TURRET = on;
    global.HC_FLIGHT = on;
    global.HC_MENU = on;
    global.HC_LIVE = on;
    global.HC_GUNSWITCH = on;
}

// A mission missing from a medal map has not won that medal.
Value HeldFlag(const Value& entry) { return is_undefined(entry) ? Value(0) : entry; }

FILE_LOCAL_END;

EVENT(obj_Briefing, Create)
{
    // Briefing timelines by story (row) and mission (column).
    const int32_t brief[3][12] = {
        {tl_Brief_Test_Moon, tl_Brief_Ast_1, tl_Brief_Cer_1, tl_Brief_Ast_2, tl_Brief_Mar_1, tl_Brief_Mar_2,
         tl_Brief_Ast_3, tl_Brief_Cer_2, tl_Brief_Cer_2c, -1, -1, -1},
        {tl_Brief_Test_Moon, tl_Brief_Cer_3, tl_Brief_Cer_11, tl_Brief_Cer_4, tl_Brief_Cer_5, tl_Brief_Cer_6,
         tl_Brief_Cer_3c, tl_Brief_Ast_5, tl_Brief_Cer_8, tl_Brief_Pho_1, tl_Brief_Cer_9, tl_Brief_Cer_10},
        {tl_Brief_Test_Moon, tl_Brief_Test_Moon, tl_Brief_Art_Mars, tl_Brief_Art_Moon, tl_Brief_Test_Short,
         tl_Brief_Track, tl_Brief_Combat, tl_Brief_Test_Moon, tl_Brief_Test_Moon, tl_Brief_Test_Moon,
         tl_Brief_Test_Moon, -1},
    };
    // Debriefing timelines, with the same rows and columns as the table above, so one story and
    // mission pair indexes both. The -1 entries only pad the rows.
    const int32_t debrief[3][12] = {
        {tl_Debrief_Test, tl_Debrief_Ast_1, tl_Debrief_Cer_1, tl_Debrief_Ast_1, tl_Debrief_Ast_1, tl_Debrief_Ast_1,
         tl_Debrief_Ast_1, tl_Debrief_Ast_1, tl_Debrief_Ast_1, -1, -1, -1},
        {tl_Debrief_Ast_1, tl_Debrief_Cer_3, tl_Debrief_Ast_1, tl_Debrief_Cer_4, tl_Debrief_Cer_5, tl_Debrief_Cer_6,
         tl_Debrief_Ast_1, tl_Debrief_Ast_1, tl_Debrief_Ast_1, tl_Debrief_Ast_1, tl_Debrief_Ast_1, tl_Debrief_Ast_1},
        {tl_Debrief_Ast_1, tl_Debrief_Ast_1, tl_Debrief_Ast_1, tl_Debrief_Ast_1, tl_Debrief_Ast_1, tl_Debrief_Ast_1,
         tl_Debrief_Ast_1, tl_Debrief_Ast_1, tl_Debrief_Ast_1, tl_Debrief_Ast_1, tl_Debrief_Ast_1, -1},
    };
    // The used columns of each row. Leaving the padding out makes array_length_2d return the real
    // mission count, which alarm 11 relies on as its upper limit.
    const int columns[3] = {9, 12, 11};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < columns[row]; ++column) {
            mission_list[row][column] = brief[row][column];
            debrief_list[row][column] = debrief[row][column];
        }
    OBJ_LIST_ON = 0;
    x = view_wview[0] * 0.5;
    y = 0;
    alarm[11] = 3;
    // Input stays off until alarm 11, as the hit areas are all zero until then.
    INPUT_ON = 0;
    text_width = 620;
    button = "k";
    speech = 1;
    TEXT_ON = 0;
    FINISHED = 0;
    briefing_font = fnt_Brief;
    debrief_font = fnt_Log;
    next_line = 0;
    skeleton_animation_set("position1");
    // Later checks win: gamepad over mouse over mobile. With mobile and mouse both on, the button
    // art is "k" but the mobile font stays.
    if (global.MOBILE_CONTROLS > 0.5) {
        button = "t";
        briefing_font = fnt_Brief_Mob;
    }
    if (global.MOUSE_CONTROLS > 0.5) button = "k";
    if (global.GAMEPAD_CONTROLS > 0.5) button = "g";
    skeleton_attachment_set("ex_button", Value("EX_") + button);
    skeleton_attachment_set("button_sprite", Value("Next_") + button);
    // -1 empties a slot, so speech, display and medals stay hidden until something is set there.
    skeleton_attachment_set("Speech", -1);
    skeleton_attachment_set("Display", -1);
    skeleton_attachment_set("Medal1", -1);
    skeleton_attachment_set("Medal2", -1);
    skeleton_attachment_set("Medal3", -1);
    // The flags are read before the debriefing can award anything, which is how it tells a new
    // medal from an old one. The same tag form is used there to write them.
    Value tag = string(global.num_Story) + "_" + string(of(obj_Objective_Controller)[current_briefing] - 1);
    current_Gold_Medal = HeldFlag(ds_map_find_value(of(obj_Objective_Controller)[gold_Medal], tag));
    current_Silver_Medal = HeldFlag(ds_map_find_value(of(obj_Objective_Controller)[silver_Medal], tag));
    current_Bronze_Medal = HeldFlag(ds_map_find_value(of(obj_Objective_Controller)[bronze_Medal], tag));
    debrief_x = 0;
    debrief_y = 0;
    DEBRIEF = 0;
    debrief_text = "";
    debrief_width = 300;
    bullet_point_list = ds_list_create();
    // This copy decides between briefing and debriefing for the whole visit; Room_End clears the
    // controller's flag but not this one.
    BRIEFING = of(obj_Objective_Controller)[BRIEFING];
    AM_ON = 1;
    text_Display = "";
    text_x = 0;
    text_y = 0;
    exit_xl = 0;
    exit_yl = 0;
    exit_xr = 0;
    exit_yr = 0;
    next_xl = 0;
    next_yl = 0;
    next_xr = 0;
    next_yr = 0;
    briefing_Done = 0;
    next_room = -1;
    total_secrets = 0;
    found_secrets = 0;
    total_retries = of(obj_Score_Keeper)[retry_count];
    // Registers sprites under attachment names so that skeleton_attachment_set can show them by
    // name. The last three numbers are the horizontal and vertical scale and the rotation.
    skeleton_attachment_create("Achilles", spr_Cap_Hammer, 0, 0, 0, 4, 4, 0);
    skeleton_attachment_create("CheckBase", spr_Check_Base, 0, 0, 0, 3, 3, 0);
    skeleton_attachment_create("Target", spr_RoundTarget_Large, 0, 0, 0, 3, 3, 0);
    skeleton_attachment_create("Targetarmour", spr_RoundTarget_Armour, 0, 0, 0, 3, 3, 0);
    skeleton_attachment_create("Water", spr_Heavy_Water, 0, 0, 0, 4, 4, 0);
    skeleton_attachment_create("Memory", spr_Memory_Collect, 0, 0, 0, 4, 4, 0);
    skeleton_attachment_create("Repair", spr_RepairBot, 0, 0, 0, 2, 2, 0);
    skeleton_attachment_create("Hack", spr_Hack_Base, 0, 0, 0, 2, 2, 0);
    skeleton_attachment_create("Minerhq", spr_Objective_Miners_HQ, 0, 0, 0, 2, 2, 0);
    skeleton_attachment_create("Flare", spr_Flare, 0, 0, 0, 4, 4, 0);
    skeleton_attachment_create("Hover", spr_Obj_Hover, 0, 0, 0, 4, 4, 0);
    skeleton_attachment_create("Uraniumdispenser", spr_Objective_Uranium_Dispenser, 0, 0, 0, 2, 2, 0);
    // string_height measures in the current font, so each font must be set before its line spacing
    // is taken. Draw passes these spacings to draw_text_ext.
    draw_set_font(briefing_font);
    draw_set_colour(c_black);
    t_Sep = string_height("G");
    draw_set_font(debrief_font);
    draw_set_colour(c_lime);
    t_Sep_d = string_height("G");
    // The Lite flow's switch is set only by the Lite title console; read before that it is off.
    if (!variable_global_exists("IS_LITE")) global.IS_LITE = 0;
}

EVENT(obj_Briefing, Alarm, 11)
{
    // One temporary map serves all four bones. It is cleared between reads and destroyed at the
    // end, since data structures are not freed by themselves.
    Value map = ds_map_create();
    skeleton_bone_state_get("Speech", map);
    text_x = x + ds_map_find_value(map, "worldX");
    text_y = y + ds_map_find_value(map, "worldY");
    ds_map_clear(map);
    skeleton_bone_state_get("Screen", map);
    debrief_x = x + ds_map_find_value(map, "worldX");
    debrief_y = y + ds_map_find_value(map, "worldY");
    ds_map_clear(map);
    skeleton_bone_state_get("EXIT", map);
    exit_xl = x + ds_map_find_value(map, "worldX");
    exit_yl = y + ds_map_find_value(map, "worldY");
    // The bone marks the top-left corner and the size is fixed: with the corner at 700, 500 the
    // exit area reaches 865, 610.
    exit_xr = exit_xl + 165;
    exit_yr = exit_yl + 110;
    ds_map_clear(map);
    skeleton_bone_state_get("Button", map);
    next_xl = x + ds_map_find_value(map, "worldX");
    next_yl = y + ds_map_find_value(map, "worldY");
    next_xr = next_xl + 230;
    next_yr = next_yl + 80;
    ds_map_clear(map);
    ds_map_destroy(map);
    DEBRIEF = 1;
    Value b = of(obj_Objective_Controller)[current_briefing];
    Value s = global.num_Story;
    // A story or mission outside the tables (no story to continue, no briefing chosen) has no timeline:
    // the screen waits with its exit button.
    bool story = s >= 0 && s <= 2;
    // The story test comes first, so a bad row never reaches array_length_2d. Story 0 has 9
    // missions, so b from 0 to 8 is listed and 9 is not.
    bool listed = story && b >= 0 && b < array_length_2d(mission_list, s);
    if (BRIEFING > 0.5) {
        // Progress beyond the story's cap is pulled back to the cap.
        if (story && global.current_Mission[s] > global.current_Cap[s]) global.current_Mission[s] = global.current_Cap[s];
        if (listed) timeline_index = mission_list[s][b];
    } else {
        // Progress moves only if b is the story's current mission; any other value leaves it
        // alone. With a cap of 8, a step from 8 to 9 is set back to 8 and marks the story done.
        if (story && b == global.current_Mission[s]) {
            global.current_Mission[s] = global.current_Mission[s] + 1;
            if (global.current_Mission[s] > global.current_Cap[s]) {
                global.current_Mission[s] = global.current_Cap[s];
                global.current_Done[s] = 1;
            }
        }
        // A failure has one timeline for all missions, even those outside the tables.
        if (!(of(obj_Objective_Controller)[SUCCESS] > 0.5)) timeline_index = tl_Failed;
        else if (listed) timeline_index = debrief_list[s][b];
        // Shows the medals held on arrival; alarm 0 replaces this art one step later when it has
        // the results.
        skeleton_attachment_set("Medal1", current_Bronze_Medal > 0.5 ? "Medal13" : "Medal10");
        skeleton_attachment_set("Medal2", current_Silver_Medal > 0.5 ? "Medal23" : "Medal20");
        skeleton_attachment_set("Medal3", current_Gold_Medal > 0.5 ? "Medal33" : "Medal30");
        alarm[0] = 1;
    }
    // Started only after timeline_index is chosen, and input opens only now that the hit areas are
    // filled.
    timeline_running = 1;
    INPUT_ON = 1;
    SetHudSwitches(1);
}

EVENT(obj_Briefing, Room_Start)
{
    // Comes after Create and before alarm 11, so the HUD stays off while the screen is being set
    // up.
    SetHudSwitches(0);
    OBJ_LIST_ON = 0;
    of(obj_Objective_Controller)[TUTORIAL] = 0;
    ds_list_clear(bullet_point_list);
}

EVENT(obj_Briefing, Room_End)
{
    // With tut_num above 0 the HUD switches keep their values; the gun and rocket switches are
    // turned on either way.
    if (of(obj_Objective_Controller)[tut_num] <= 0) SetHudSwitches(1);
    global.P_GUN_ON = 1;
    global.P_ROCKET_ON = 1;
    // Create copies this flag, so the next visit is a debriefing unless the flag has been set
    // again.
    of(obj_Objective_Controller)[BRIEFING] = 0;
    OBJ_LIST_ON = 0;
    ds_list_clear(bullet_point_list);
}
