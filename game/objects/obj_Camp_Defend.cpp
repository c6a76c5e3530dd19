// The defend screen: the attack on the Zuvaz, its defence mission chosen once (at random, or the final
// defence at one health point or less) and a single button to the hangar.
#include "game/kit/Kit.h"
#include "game/objects/CampaignPanel.h"
#include "game/scripts/TextLines.h"

VARIABLES(CAMP_DEBUG, CAMP_MAP_ACTIVE, CAMP_TUT_FIRST_TIME, CMP_MONITOR, LANG, campaign_current, current_node,
          defend_mission, defend_num, end_mission, fnt_col_green, miss_x1, miss_x2, miss_y1, miss_y2, mission,
          parent, reward_num, selected_mission, t_sep, text, txt_x, txt_y, zuvaz_health);

FILE_LOCAL_BEGIN

void Defend()
{
    using namespace kit::vars;
    of(obj_Objective_Controller)[selected_mission] = defend_mission;
    of(obj_ControlPanel)[reward_num] = 0;
    global.CAMP_MAP_ACTIVE = 1;
    room_goto(rm_Main_Screen);
}

FILE_LOCAL_END;

EVENT(obj_Camp_Defend, Create)
{
    if (of(obj_ControlPanel)[campaign_current] == 0) {
        mission[0] = rm_Cer_11_b;
        mission[1] = rm_Cer_12_g;
        mission[2] = rm_Cer_5_d;
        end_mission = rm_Cer_10_a;
    } else if (of(obj_ControlPanel)[campaign_current] == 1) {
        mission[0] = rm_Cer_5_d;
        mission[1] = rm_Cer_11_b;
        mission[2] = rm_Cer_12_g;
        end_mission = rm_Cer_10_a;
    } else {
        // Only the two campaigns exist; any other value falls back to the Ceres defences, so that the
        // choice below reads set values.
        mission[0] = rm_Cer_11_b;
        mission[1] = rm_Cer_12_g;
        mission[2] = rm_Cer_5_d;
        end_mission = rm_Cer_10_a;
    }
    parent = -4;
    if (global.CAMP_DEBUG > 0.5) {
        defend_mission = rm_Test_Short;
        defend_num = 26;
    } else if (of(obj_ControlPanel)[zuvaz_health] <= 1) {
        defend_mission = end_mission;
        defend_num = 26;
    } else {
        Value m = irandom(2);
        defend_mission = mission[m];
        defend_num = 23 + m;
    }
    of(obj_ControlPanel)[current_node] = defend_num;
    panel::Place();
    miss_x1 = x + 128;
    miss_x2 = x + 440;
    miss_y1 = y + 254;
    miss_y2 = y + 318;
    txt_x = x + 75;
    txt_y = y + 104;
    draw_set_font(fnt_Msg_Consolas);
    t_sep = string_height("G");
    text = text_lines::LineOr(working_directory + "Localisation/" + global.LANG + "/objectives/sit_rep_ceres.txt", defend_num, "Error.",
                              "a report it lacks shows \"Error.\"");
    fnt_col_green = make_colour_rgb(0, 215, 0);
    if (global.CAMP_TUT_FIRST_TIME[1] > 0.5) {
        global.CMP_MONITOR[3] = 1;
        global.CAMP_TUT_FIRST_TIME[1] = 0;
    }
}

EVENT(obj_Camp_Defend, Mouse, 4)
{
    if (point_in_rectangle(mouse_x, mouse_y, miss_x1, miss_y1, miss_x2, miss_y2)) Defend();
}

EVENT(obj_Camp_Defend, Step)
{
    if (panel::Pad() && gamepad_button_check_pressed(0, gp_face1)) Defend();
}

EVENT(obj_Camp_Defend, Draw)
{
    draw_self();
    draw_set_colour(fnt_col_green);
    draw_set_font(fnt_Msg_Consolas);
    draw_text_ext(txt_x, txt_y, text, t_sep, 430);
}
