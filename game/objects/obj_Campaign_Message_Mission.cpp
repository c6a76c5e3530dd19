// The mission pop-up of a region not yet owned: the mission's figures, launch (handed over on the press,
// the hangar on the release), assault for four times the cost, and close.
#include "game/kit/Kit.h"
#include "game/objects/CampaignPanel.h"

// Create lays out the panel while parent is still -4. User event 0 then reads the region through
// parent to fill in the texts and price locks, so parent has to be set before that event and
// before the first Draw. Mouse presses and pad buttons lead to the same three local functions.
// Launch copies the mission into the controllers and leaves the pop-up standing with BUTTON_CLICK
// set, which the release handlers wait for, while Assault and Close destroy the instance.
VARIABLES(ASSAULT_LOCKED, BUTTON_CLICK, CAMP_MAP_ACTIVE, CAN_ASSAULT, MISSION_LOCKED, MISSION_REPLAY,
          OBJECTIVE_LIST_ON, OWNED, REPAIR_REGION, TUTORIAL_ACTIVE, ass_x1, ass_x2, ass_y1, ass_y2,
          assault_button, assault_sprite, back_h, back_w, close_x1, close_x2, close_y1, close_y2, coin_assault_x,
          coin_exp_x, coin_launch_x, coin_miss_x, current_node, exploitable_resource, fnt_col_green,
          launch_button, line_x1, line_x2, line_y, miss_x1, miss_x2, miss_y1, miss_y2, mission, mission_reward,
          mission_rp_cost, mission_rp_reward, mission_sprite, mission_unlock_bomb, mission_unlock_ship,
          mission_unlock_weap, node_num, parent, primary_weapon_name, region_owned_ceres, resource_cost,
          resource_points, resource_reward, reward_num, reward_num_primary, reward_num_secondary,
          reward_num_ship, secondary_weapon_name, selected_mission, ship_name, t_sep, text_x, txt_desc_y,
          txt_mission_description, txt_mission_reward, txt_region_name, txt_resource_y, txt_reward_y,
          txt_title_y);
SCRIPTS(save_game);

FILE_LOCAL_BEGIN

void ChooseButtons()
{
    using namespace kit::vars;
    assault_button = panel::Pad() ? spr_Camp_Assault_Button_GP : spr_Camp_Assault_Button;
    launch_button = panel::Pad() ? spr_Camp_Launch_Mission_GP : spr_Camp_Launch_Mission;
}

// The region's mission handed to the controllers; the hangar comes with the release.
void Launch()
{
    using namespace kit::vars;
    // A locked mission leaves BUTTON_CLICK at 0, so the release that follows this press does not
    // change the room.
    if (MISSION_LOCKED > 0.5) return;
    BUTTON_CLICK = 1;
    global.CAMP_MAP_ACTIVE = 1;
    global.OBJECTIVE_LIST_ON = 1;
    global.MISSION_REPLAY = 0;
    Value region = parent;
    of(obj_Objective_Controller)[selected_mission] = of(region)[mission];
    // The cost is only handed over here; resource_points stays untouched, unlike in Assault.
    of(obj_ControlPanel)[resource_cost] = of(region)[mission_rp_cost];
    of(obj_ControlPanel)[resource_reward] = of(region)[mission_rp_reward];
    of(obj_ControlPanel)[current_node] = of(region)[node_num];
    of(obj_ControlPanel)[reward_num] = of(region)[mission_reward];
    of(obj_ControlPanel)[reward_num_ship] = of(region)[mission_unlock_ship];
    of(obj_ControlPanel)[reward_num_primary] = of(region)[mission_unlock_weap];
    of(obj_ControlPanel)[reward_num_secondary] = of(region)[mission_unlock_bomb];
}

// The region taken at once for four times the mission's cost, and saved.
void Assault()
{
    using namespace kit::vars;
    Value region = parent;
    // The price itself is not compared again: ASSAULT_LOCKED, worked out in user event 0, is what
    // keeps the points from dropping below zero.
    if (!(of(region)[CAN_ASSAULT] > 0.5) || ASSAULT_LOCKED > 0.5) return;
    global.CAMP_MAP_ACTIVE = 1;
    WITH(region)
    {
        image_index = 0;
        // Inside WITH this is the region's own user event, not the pop-up's, and it starts while
        // OWNED still has its earlier value.
        event_user(0);
        OWNED = 1;
    }
    of(obj_ControlPanel)[resource_points] = Value(of(obj_ControlPanel)[resource_points]) - of(region)[mission_rp_cost] * 4;
    of(obj_ControlPanel)[region_owned_ceres][of(region)[node_num]] = 1;
    // Points and ownership are written before this call so that the save can take in both.
    save_game();
    instance_destroy();
}

void Close()
{
    using namespace kit::vars;
    global.CAMP_MAP_ACTIVE = 1;
    instance_destroy();
}

FILE_LOCAL_END;

EVENT(obj_Campaign_Message_Mission, Create)
{
    parent = -4;
    panel::Place();
    // The close area is the 64 by 64 corner at the top right of the sprite. All these rectangles
    // are computed once from x and y, so they would not follow a panel moved later.
    close_x1 = x + sprite_width - 64;
    close_x2 = x + sprite_width;
    close_y1 = y;
    close_y2 = y + 64;
    miss_x1 = x + 385;
    miss_x2 = miss_x1 + 344;
    miss_y1 = y + 409;
    miss_y2 = miss_y1 + 64;
    ass_x1 = x + 44;
    ass_x2 = ass_x1 + 326;
    ass_y1 = y + 409;
    ass_y2 = ass_y1 + 64;
    text_x = x + 48;
    back_w = window_get_width();
    back_h = window_get_height();
    BUTTON_CLICK = 0;
    mission_sprite = 0;
    MISSION_LOCKED = 0;
    ASSAULT_LOCKED = 0;
    assault_sprite = 0;
    panel::ReportsOff();
    fnt_col_green = make_colour_rgb(0, 215, 0);
    coin_miss_x = x + 335;
    coin_exp_x = x + 400;
    coin_launch_x = x + 686;
    coin_assault_x = x + 316;
    txt_title_y = y + 42;
    // Each row hangs on the one above: title at 42, reward at 104, resources at 146, description
    // at 188 below y. The dividing line at 96 falls between title and reward.
    txt_reward_y = txt_title_y + 62;
    txt_resource_y = txt_reward_y + 42;
    txt_desc_y = txt_resource_y + 42;
    txt_region_name = "";
    txt_mission_description = "";
    draw_set_font(fnt_C_Msg_Desc);
    // string_height measures with the current font, so the description font must be set first; the
    // result is the line spacing of the wrapped description.
    t_sep = string_height("G");
    txt_mission_reward = "";
    line_x1 = x + 48;
    line_x2 = line_x1 + 656;
    line_y = y + 96;
    ChooseButtons();
}

EVENT(obj_Campaign_Message_Mission, User, 0)
{
    Value region = parent;
    Value rp = of(obj_ControlPanel)[resource_points];
    Value cost = of(region)[mission_rp_cost];
    // With 10 points and a cost of 3, 10 - 3 leaves 7 and the launch stays open, but 10 - 12 is
    // below zero and locks the assault. Having exactly the price is enough. The locks are only
    // ever set here, and Create clears them.
    if (rp - cost < 0) {
        MISSION_LOCKED = 1;
        mission_sprite = 1;
    }
    if (rp - cost * 4 < 0) {
        ASSAULT_LOCKED = 1;
        assault_sprite = 1;
    }
    txt_region_name = of(region)[txt_region_name];
    txt_mission_description = of(region)[txt_mission_description];
    // Draw hands this to draw_text_ext, so a region value that is not a string is replaced before
    // it gets there.
    if (!is_string(txt_mission_description)) txt_mission_description = "Oh NOes, something went wrong, String Error!!!";
    // A resource reward hides any unlock. Otherwise the later tests overwrite the earlier ones: a
    // mission with both a bomb and a ship shows the ship. Index 0 counts as no unlock, and with
    // none at all the text stays empty.
    if (of(region)[mission_rp_reward] > 0) {
        txt_mission_reward = "+" + string(of(region)[mission_rp_reward]);
    } else {
        if (of(region)[mission_unlock_bomb] > 0)
            txt_mission_reward = string(of(obj_ControlPanel)[secondary_weapon_name][of(region)[mission_unlock_bomb]]);
        if (of(region)[mission_unlock_weap] > 0)
            txt_mission_reward = string(of(obj_ControlPanel)[primary_weapon_name][of(region)[mission_unlock_weap]]) + " Turret";
        if (of(region)[mission_unlock_ship] > 0)
            txt_mission_reward = string(of(obj_ControlPanel)[ship_name][of(region)[mission_unlock_ship]]) + " Gunship";
    }
    // A two-digit price needs more room before its coin: cost 2 gives 8 and keeps the offset of
    // 316, cost 3 gives 12 and moves it to 326. The shift adds up if this event runs again on the
    // same pop-up.
    if (cost * 4 > 9) coin_assault_x += 10;
}

EVENT(obj_Campaign_Message_Mission, Mouse, 4)
{
    if (point_in_rectangle(mouse_x, mouse_y, close_x1, close_y1, close_x2, close_y2)) Close();
    else if (point_in_rectangle(mouse_x, mouse_y, miss_x1, miss_y1, miss_x2, miss_y2)) Launch();
    else if (point_in_rectangle(mouse_x, mouse_y, ass_x1, ass_y1, ass_x2, ass_y2)) Assault();
}

EVENT(obj_Campaign_Message_Mission, Mouse, 7)
{
    // No rectangle is tested here; a press accepted by Launch is enough, wherever on the panel the
    // button is let go.
    if (BUTTON_CLICK > 0.5) room_goto(rm_Main_Screen);
}

EVENT(obj_Campaign_Message_Mission, Step)
{
    if (panel::PadWhole() && !(global.TUTORIAL_ACTIVE > 0.5)) {
        if (gamepad_button_check_pressed(0, gp_face1)) Launch();
        if (gamepad_button_check_pressed(0, gp_face2)) {
            Close();
            // The instance is already destroyed, so the remaining button checks must not act on
            // it.
            return;
        }
        if (gamepad_button_check_pressed(0, gp_face3)) {
            Assault();
            // Assault may refuse and leave the pop-up open, so only its disappearance ends the
            // step.
            if (!instance_exists(id)) return;
        }
    }
    // This stands outside the tutorial check, so a launch already accepted can still finish on the
    // release.
    if (panel::PadWhole() && static_cast<int64_t>(Value(BUTTON_CLICK).Real()) > 0 && gamepad_button_check_released(0, gp_face1))
        room_goto(rm_Main_Screen);
}

EVENT(obj_Campaign_Message_Mission, Draw)
{
    Value region = parent;
    panel::DrawBase();
    // Chosen again every frame so that the button pictures follow the current answer of
    // panel::Pad().
    ChooseButtons();
    if (of(region)[CAN_ASSAULT] > 0.5) draw_sprite(assault_button, assault_sprite, ass_x1, ass_y1);
    draw_sprite(launch_button, mission_sprite, miss_x1, miss_y1);
    // Covers the launch button with solid green once the launch is accepted, until the room
    // changes.
    if (BUTTON_CLICK > 0.5) {
        draw_set_colour(65280);
        draw_set_alpha(1);
        draw_rectangle(miss_x1, miss_y1, miss_x2, miss_y2, false);
    }
    draw_set_colour(fnt_col_green);
    draw_set_font(fnt_C_Msg_Title);
    draw_text(text_x, txt_title_y, txt_region_name);
    draw_set_font(fnt_C_Msg_Subtitle);
    draw_text(text_x, txt_reward_y, "Mission Reward: " + txt_mission_reward);
    if (of(region)[REPAIR_REGION] > 0.5) draw_text(text_x, txt_resource_y, "Resources: ZUVAZ repair facility");
    else draw_text(text_x, txt_resource_y, "Exploitable Resources: " + string(of(region)[exploitable_resource]));
    draw_set_font(fnt_C_Msg_Desc);
    draw_text_ext(text_x, txt_desc_y, txt_mission_description, t_sep, 620);
    Value cost = of(region)[mission_rp_cost];
    draw_set_font(fnt_C_Msg_Subtitle);
    if (of(region)[CAN_ASSAULT] > 0.5) {
        // Colours are stored with red in the lowest byte, so 255 is pure red: a price out of reach
        // shows red, otherwise green.
        draw_set_colour(ASSAULT_LOCKED > 0.5 ? Value(255) : Value(fnt_col_green));
        draw_text(ass_x1 + 230, ass_y1 + 13, "-" + string(cost * 4));
    }
    draw_set_colour(MISSION_LOCKED > 0.5 ? Value(255) : Value(fnt_col_green));
    // A free mission shows a plain "0", without the minus sign that a cost of 3 gets in "- 3".
    draw_text(miss_x1 + 264, miss_y1 + 13, cost > 0 ? Value("- " + string(cost)) : Value(string(cost)));
    draw_set_colour(65280);
    draw_line_width(line_x1, line_y, line_x2, line_y, 3);
    if (of(region)[mission_rp_reward] > 0) draw_sprite(spr_FR_Coin, 0, coin_miss_x, txt_reward_y);
    if (!(of(region)[REPAIR_REGION] > 0.5)) draw_sprite(spr_FR_Coin, 0, coin_exp_x, txt_resource_y);
    draw_sprite(spr_FR_Coin, 0, coin_launch_x, miss_y1 + 13);
    if (of(region)[CAN_ASSAULT] > 0.5) draw_sprite(spr_FR_Coin, 0, coin_assault_x, miss_y1 + 13);
}
