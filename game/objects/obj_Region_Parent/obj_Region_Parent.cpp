// The parent of the planet maps' regions: its state from the campaign arrays at room start, the map
// totals, the localised texts, reachability of its neighbours, the pop-up it opens and the gamepad focus.
#include "game/kit/Kit.h"
#include "game/objects/obj_Region_Parent/RegionNode.h"
#include "game/scripts/TextLines.h"

// Runs a region from saved campaign state to pop-up. Create sets defaults that child regions
// overwrite, Room_Start merges in the control panel's arrays at index node_num, and Room_End
// writes the exploitation level and resources back. Owned regions use user event 0 to make the
// regions in their queue reachable. Mouse and gamepad both end in user event 1, which opens the
// pop-up and closes the map to input through the shared CAMP_MAP_ACTIVE.
VARIABLES(AM_ON, CAMP_DEBUG, CAMP_MAP_ACTIVE, CAMP_TUT_FIRST_TIME, CAN_ASSAULT, CMP_MONITOR, GAMEPAD_CONTROLS,
          HAS_GP_FOCUS, LANG, OWNED, PAD_DOWN, PAD_LEFT, PAD_RIGHT, PAD_UP, REPAIR_REGION, axis_check, but_num,
          campaign_current, controlled_regions, exploit_factor, exploit_level, exploit_percent, exploit_tweak,
          exploitable_resource, gps_x, gps_y, header_region_total, header_region_unlocked, mission,
          mission_reward, mission_rp_cost, mission_rp_reward, mission_unlock_bomb, mission_unlock_equip,
          mission_unlock_ship, mission_unlock_weap, name_file, node_num, parent, region_exp_factor_ceres,
          region_exp_percent_ceres, region_exploit_ceres, region_file, region_owned_ceres,
          region_resources_ceres, secondary_num, sitrep_file, target_gp_down, target_gp_left, target_gp_right,
          target_gp_up, target_list, total_regions, txt_mission_description, txt_region_description,
          txt_region_name);

namespace region {

void OpenPopUp(bool tutorial, bool noSecondary)
{
    FILE_NAMES(global, parent);
    using namespace kit::vars;
    Value popup = obj_Campaign_Message_Mission;
    // An unowned region offers its mission; an owned one offers repair when REPAIR_REGION is 1,
    // and exploitation otherwise.
    if (OWNED > 0.5) popup = REPAIR_REGION > 0.5 ? obj_Campaign_Message_Repair : obj_Campaign_Message_Exploit;
    Value made = instance_create(0, 0, popup);
    // The pop-up's Create has already run inside instance_create, so the parent id is set before
    // user event 0, which can then rely on it.
    of(made)[parent] = id;
    WITH(made) { event_user(0); }
    // With this at 0, Selectable refuses clicks and Step's focus block stops, so no second region
    // opens behind the pop-up.
    global.CAMP_MAP_ACTIVE = 0;
    // An owned region has no mission pop-up, so the secondary weapon and the lesson flags stay
    // untouched.
    if (OWNED > 0.5) return;
    if (noSecondary) of(obj_Player_Info)[secondary_num] = 0;
    // Entry 4 is cleared as it is used, so later pop-ups do not ask for the lesson again.
    if (tutorial && global.CAMP_TUT_FIRST_TIME[4] > 0.5) {
        global.CAMP_TUT_FIRST_TIME[4] = 0;
        global.CMP_MONITOR[1] = 1;
    }
}

bool Selectable()
{
    FILE_NAMES(AM_ON, global);
    using namespace kit::vars;
    return AM_ON >= 1 && global.CAMP_MAP_ACTIVE >= 1;
}

void DebugMission(int room)
{
    FILE_NAMES(global);
    using namespace kit::vars;
    // Runs at the end of room start, after the region's own Create has set its mission, so the
    // debug room wins while the switch is on.
    if (global.CAMP_DEBUG > 0.5) mission = room;
}

} // namespace region

EVENT(obj_Region_Parent, Create)
{
    // Node 0 and the figures below are placeholders for a child's Create to replace.
    // mission_unlock_equip, mission_reward and the ownership and gamepad fields are not part of
    // that record and keep these values unless set elsewhere.
    node_num = 0;
    mission_rp_cost = 0;
    mission_rp_reward = 0;
    mission_unlock_ship = 0;
    mission_unlock_weap = 0;
    mission_unlock_equip = 0;
    mission_unlock_bomb = 0;
    mission_reward = 0;
    mission = 64;
    OWNED = 0;
    REPAIR_REGION = 0;
    AM_ON = 0;
    exploit_level = 0;
    exploit_percent = 0;
    exploit_factor = 0;
    exploitable_resource = 4;
    exploit_tweak = 1;
    CAN_ASSAULT = 1;
    txt_region_name = "Place name";
    txt_region_description = "This place you are at.";
    txt_mission_description = "Error failed to load objective text data from file, whoops";
    // The queue belongs to this instance and must be freed by it, at room end or in Destroy.
    target_list = ds_queue_create();
    name_file = "names_ceres.txt";
    region_file = "region_ceres.txt";
    sitrep_file = "sit_rep_ceres.txt";
    // Campaign 1 reads the Mars texts; any other value keeps the Ceres files.
    if (of(obj_ControlPanel)[campaign_current] == 1) {
        name_file = "names_mars.txt";
        region_file = "region_mars.txt";
        sitrep_file = "sit_rep_mars.txt";
    }
    HAS_GP_FOCUS = 0;
    // -1 means no neighbour on that side; Step's target > 0.5 test rejects it.
    target_gp_up = -1;
    target_gp_down = -1;
    target_gp_left = -1;
    target_gp_right = -1;
    gps_x = x + sprite_width / 2;
    gps_y = y + sprite_height / 2;
    axis_check = 0;
    // Steps between two readings of a held stick. A reading sets axis_check to 5 and the same step
    // lowers it to 4, so the next reading comes five steps after the first.
    but_num = 5;
    PAD_UP = 0;
    PAD_DOWN = 0;
    PAD_LEFT = 0;
    PAD_RIGHT = 0;
    image_speed = 0;
    // Frame 1 is the unowned look; room start switches an owned region to frame 0.
    image_index = 1;
}

EVENT(obj_Region_Parent, Room_Start)
{
    OWNED = of(obj_ControlPanel)[region_owned_ceres][node_num];
    // The saved level can raise the region's own but not lower it. With 0 here and 2 saved, the
    // level becomes 2 and its percent and factor come along; with equal levels all three stay.
    if (exploit_level < of(obj_ControlPanel)[region_exploit_ceres][node_num]) {
        exploit_level = of(obj_ControlPanel)[region_exploit_ceres][node_num];
        exploit_percent = of(obj_ControlPanel)[region_exp_percent_ceres][node_num];
        exploit_factor = of(obj_ControlPanel)[region_exp_factor_ceres][node_num];
    }
    // Resources go the other way and can only shrink: a region set up with 6 and saved at 4 takes
    // 4, and a saved 6 changes nothing.
    if (of(obj_ControlPanel)[region_resources_ceres][node_num] < exploitable_resource)
        exploitable_resource = of(obj_ControlPanel)[region_resources_ceres][node_num];
    // Every region adds itself here, so the totals are complete only after all regions have had
    // their room start.
    of(obj_Camp_Exit)[total_regions] += 1;
    of(obj_ControlPanel)[header_region_total] += 1;
    if (OWNED > 0.5) {
        of(obj_Camp_Exit)[controlled_regions] += 1;
        image_index = 0;
        of(obj_ControlPanel)[header_region_unlocked] += 1;
        // Create events are over by room start, so a neighbour's AM_ON = 0 cannot undo what this
        // sets, whatever order the regions run in.
        event_user(0);
    }
    // A node's line the texts lost: no situation report (rather than an error text), and the region's own
    // description and name.
    Value folder = working_directory + "Localisation/" + global.LANG;
    txt_mission_description = text_lines::LineOr(folder + "/objectives/" + sitrep_file, node_num, "",
                                                 "a region it lacks shows no situation report");
    // The current text is passed as the fallback, so a missing line leaves it unchanged.
    txt_region_description = text_lines::LineOr(folder + "/campaign/" + region_file, node_num, txt_region_description,
                                                "a region it lacks keeps its own description");
    txt_region_name = text_lines::LineOr(folder + "/campaign/" + name_file, node_num, txt_region_name,
                                         "a region it lacks keeps its own name");
    region::DebugMission(64);
}

EVENT(obj_Region_Parent, Room_End)
{
    // Written back before the instance goes, so the next room start can merge the progress in
    // again.
    of(obj_ControlPanel)[region_exploit_ceres][node_num] = exploit_level;
    of(obj_ControlPanel)[region_resources_ceres][node_num] = exploitable_resource;
    // Leaving the map removes the regions without their Destroy: their list goes here, once.
    if (ds_exists(target_list, ds_type_queue)) ds_queue_destroy(target_list);
    target_list = noone;
}

// The regions in the list become reachable; the list is walked through a copy and stays as it was.
EVENT(obj_Region_Parent, User, 0)
{
    Value walk = ds_queue_create();
    ds_queue_copy(walk, target_list);
    while (!ds_queue_empty(walk)) {
        Value target = ds_queue_dequeue(walk);
        of(target)[AM_ON] = 1;
    }
    ds_queue_destroy(walk);
}

EVENT(obj_Region_Parent, User, 1) { region::OpenPopUp(); }

EVENT(obj_Region_Parent, Mouse, 4)
{
    // Going through user event 1, as the gamepad does, lets a region that replaces that event
    // change both ways of opening.
    if (region::Selectable()) event_user(1);
}

EVENT(obj_Region_Parent, Step)
{
    // The flags last one step: cleared here, set by stick or pad, then used by the focus block
    // below.
    PAD_UP = 0;
    PAD_DOWN = 0;
    PAD_LEFT = 0;
    PAD_RIGHT = 0;
    if (global.GAMEPAD_CONTROLS > 0.5) {
        if (axis_check <= 0) {
            Value vertical = gamepad_axis_value(0, gp_axislv);
            if (vertical > 0.5) {
                PAD_DOWN = 1;
                axis_check = but_num;
            } else if (vertical < -0.5) {
                PAD_UP = 1;
                axis_check = but_num;
            }
            // The horizontal axis is read only when the vertical one gave nothing, so a diagonal
            // push moves up or down.
            if (!(PAD_DOWN > 0.5) && !(PAD_UP > 0.5)) {
                Value horizontal = gamepad_axis_value(0, gp_axislh);
                if (horizontal > 0.5) {
                    PAD_RIGHT = 1;
                    axis_check = but_num;
                } else if (horizontal < -0.5) {
                    PAD_LEFT = 1;
                    axis_check = but_num;
                }
            }
        }
        if (PAD_UP > 0.5 || PAD_DOWN > 0.5) {
            PAD_LEFT = 0;
            PAD_RIGHT = 0;
        }
        axis_check -= 1;
    }
    if (global.GAMEPAD_CONTROLS > 0.5) {
        // A pressed check fires once per press, so the pad needs no axis_check delay.
        if (gamepad_button_check_pressed(0, gp_padd)) PAD_DOWN = 1;
        if (gamepad_button_check_pressed(0, gp_padu)) PAD_UP = 1;
        if (gamepad_button_check_pressed(0, gp_padr)) PAD_RIGHT = 1;
        if (gamepad_button_check_pressed(0, gp_padl)) PAD_LEFT = 1;
        if (PAD_UP > 0.5 || PAD_DOWN > 0.5) {
            PAD_LEFT = 0;
            PAD_RIGHT = 0;
        }
    }
    if (HAS_GP_FOCUS >= 1 && global.CAMP_MAP_ACTIVE >= 1 && global.GAMEPAD_CONTROLS > 0.5) {
        // Down, up, left, right: a target that is not reachable keeps the focus here.
        auto hand = [&](const Value& flag, const Value& target) {
            // The order matters: the target must be a real neighbour before its AM_ON is read.
            if (flag > 0.5 && target > 0.5 && of(target)[AM_ON] > 0.5) {
                // The neighbour takes the focus five steps later through alarm 2. Handing it over
                // at once could let a region that steps later in the same step see the same press
                // and pass the focus on again.
                of(target)[alarm][2] = 5;
                HAS_GP_FOCUS = 0;
            }
        };
        hand(PAD_DOWN, target_gp_down);
        hand(PAD_UP, target_gp_up);
        hand(PAD_LEFT, target_gp_left);
        hand(PAD_RIGHT, target_gp_right);
        if (gamepad_button_check_pressed(0, gp_face1)) {
            audio_play_sound(snd_FE_Button_Press, 100, false);
            event_user(1);
        }
    }
}

EVENT(obj_Region_Parent, Alarm, 2) { HAS_GP_FOCUS = 1; }

EVENT(obj_Region_Parent, Draw)
{
    // An unreachable region is not drawn at all.
    if (AM_ON > 0.5) {
        if (HAS_GP_FOCUS > 0.5) draw_set_colour(c_black);
        draw_self();
    }
    if (global.GAMEPAD_CONTROLS > 0.5 && HAS_GP_FOCUS > 0.5) draw_sprite(spr_Camp_GP_Cursor, 0, gps_x, gps_y);
}

EVENT(obj_Region_Parent, Destroy) { ds_queue_destroy(target_list); }
