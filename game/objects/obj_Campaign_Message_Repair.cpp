// The repair pop-up of an owned repair region: one Zuvaz health point for the region's price, which
// rises with each repair; the replay of its mission, and close.
#include "game/kit/Kit.h"
#include "game/objects/CampaignPanel.h"
#include "game/objects/CampaignReplay.h"

// User event 0 reads the region through parent and decides whether a repair can be bought, so
// parent has to be set before it runs. Repair relies on that decision, writes the new state to the
// region and the control panel, then runs the same event again to judge the next, dearer repair.
// The pop-up stays open between repairs, and Draw reads the price straight from the region, so the
// figure follows at once.
VARIABLES(CAMP_MAP_ACTIVE, CAMP_TUT_FIRST_TIME, CMP_MONITOR, REPAIRABLE, TUTORIAL_ACTIVE, back_h, back_w,
          close_x1, close_x2, close_y1, close_y2, coin_repair_x, exp_x1, exp_x2, exp_y1, exp_y2, exploit_level,
          fnt_col_green, line_x1, line_x2, line_y, node_num, parent, region_exploit_ceres, rep_x, rep_y,
          repair_button, repair_button_num, replay_button, resource_points, retry_x1, retry_x2, retry_y1,
          retry_y2, t_sep, text_x, txt_desc_y, txt_region_description, txt_region_name, txt_title_y,
          zuvaz_health, zuvaz_max_health);

FILE_LOCAL_BEGIN

void ChooseButtons()
{
    using namespace kit::vars;
    repair_button = panel::Pad() ? spr_Camp_Repair_Button_GP : spr_Camp_Repair_Button;
    replay_button = panel::Pad() ? spr_Camp_Replay_Button_GP : spr_Camp_Replay_Button;
}

// The region's exploit_level serves as the price and is raised after paying. With 10 points and
// level 3, the points fall to 7, the level becomes 4, that 4 is stored under the region's node
// number, and the health gains one. The order matters: raising the level first would charge 4.
void Repair()
{
    using namespace kit::vars;
    if (!(REPAIRABLE > 0.5)) return;
    Value region = parent;
    of(obj_ControlPanel)[resource_points] = Value(of(obj_ControlPanel)[resource_points]) - of(region)[exploit_level];
    of(region)[exploit_level] += 1;
    of(obj_ControlPanel)[region_exploit_ceres][of(region)[node_num]] = of(region)[exploit_level];
    of(obj_ControlPanel)[zuvaz_health] += 1;
    // Inside WITH the event belongs to obj_Camp_Exit; the call after it is this pop-up's own. That
    // second call renews REPAIRABLE, without which further presses could spend points that are no
    // longer there.
    WITH(obj_Camp_Exit) { event_user(0); }
    event_user(0);
}

void Close()
{
    using namespace kit::vars;
    global.CAMP_MAP_ACTIVE = 1;
    instance_destroy();
}

FILE_LOCAL_END;

EVENT(obj_Campaign_Message_Repair, Create)
{
    parent = -4;
    REPAIRABLE = 0;
    repair_button_num = 1;
    panel::Place();
    close_x1 = x + sprite_width - 64;
    close_x2 = x + sprite_width;
    close_y1 = y;
    close_y2 = y + 64;
    // The exp_ rectangle is the repair button and the retry_ rectangle the replay button; a gap of
    // 25 pixels keeps them apart.
    exp_x1 = x + 94;
    exp_x2 = x + 407;
    exp_y1 = y + 409;
    exp_y2 = y + 473;
    retry_x1 = x + 432;
    retry_x2 = x + 688;
    retry_y1 = y + 409;
    retry_y2 = y + 473;
    rep_x = x + 328;
    rep_y = y + 420;
    coin_repair_x = x + 364;
    text_x = x + 48;
    txt_title_y = y + 42;
    txt_desc_y = txt_title_y + 64;
    back_w = window_get_width();
    back_h = window_get_height();
    panel::ReportsOff();
    txt_region_name = "";
    draw_set_font(fnt_C_Msg_Desc);
    t_sep = string_height("G");
    txt_region_description = "";
    line_x1 = x + 48;
    line_x2 = x + 704;
    line_y = y + 96;
    fnt_col_green = make_colour_rgb(0, 215, 0);
    ChooseButtons();
    if (global.CAMP_TUT_FIRST_TIME[2] > 0.5) {
        // Clearing the first-time flag straight after raising the monitor entry keeps later
        // pop-ups from raising it again while the flag stays down.
        global.CMP_MONITOR[4] = 1;
        global.CAMP_TUT_FIRST_TIME[2] = 0;
    }
}

EVENT(obj_Campaign_Message_Repair, User, 0)
{
    Value region = parent;
    txt_region_name = of(region)[txt_region_name];
    txt_region_description = of(region)[txt_region_description];
    // Both values start from "not possible", so a repeated run can also withdraw an earlier
    // permission. Points equal to the price suffice, and the strict comparison keeps the health
    // from passing its maximum. Picture 0 is the available button, 1 the unavailable one.
    REPAIRABLE = 0;
    repair_button_num = 1;
    if (of(obj_ControlPanel)[resource_points] >= of(region)[exploit_level] &&
        of(obj_ControlPanel)[zuvaz_health] < of(obj_ControlPanel)[zuvaz_max_health]) {
        REPAIRABLE = 1;
        repair_button_num = 0;
    }
}

EVENT(obj_Campaign_Message_Repair, Mouse, 4)
{
    if (point_in_rectangle(mouse_x, mouse_y, close_x1, close_y1, close_x2, close_y2)) Close();
    else if (point_in_rectangle(mouse_x, mouse_y, retry_x1, retry_y1, retry_x2, retry_y2)) panel::Replay();
    else if (point_in_rectangle(mouse_x, mouse_y, exp_x1, exp_y1, exp_x2, exp_y2)) Repair();
}

EVENT(obj_Campaign_Message_Repair, Step)
{
    // The tutorial blocks all pad buttons here, closing included.
    if (!panel::PadWhole() || global.TUTORIAL_ACTIVE > 0.5) return;
    if (gamepad_button_check_pressed(0, gp_face1)) panel::Replay();
    if (gamepad_button_check_pressed(0, gp_face2)) {
        Close();
        // Leaves at once so that face3 in the same step cannot buy a repair from a closed pop-up.
        return;
    }
    if (gamepad_button_check_pressed(0, gp_face3)) Repair();
}

EVENT(obj_Campaign_Message_Repair, Draw)
{
    Value region = parent;
    panel::DrawBase();
    ChooseButtons();
    draw_sprite(repair_button, repair_button_num, exp_x1, exp_y1);
    draw_sprite(replay_button, 0, retry_x1, retry_y1);
    draw_set_colour(fnt_col_green);
    draw_set_font(fnt_C_Msg_Title);
    draw_text(text_x, txt_title_y, txt_region_name);
    draw_set_font(fnt_C_Msg_Desc);
    draw_text_ext(text_x, txt_desc_y, txt_region_description, t_sep, 620);
    draw_set_font(fnt_C_Msg_Subtitle);
    // The green set earlier is still the drawing colour, so only the refusal needs a change, to
    // red.
    if (!(REPAIRABLE > 0.5)) draw_set_colour(255);
    draw_text(rep_x, rep_y, "-" + string(of(region)[exploit_level]));
    draw_sprite(spr_FR_Coin, 0, coin_repair_x, rep_y);
    draw_set_colour(65280);
    draw_line_width(line_x1, line_y, line_x2, line_y, 3);
}
