// rm_Cer_11_b, a Ceres defence mission: the room code that sets the stage up, and the placed instances'
// creation codes (the missile launchers aimed at the capital ship's hit points, the power sources and their
// doors, the piston gate on a timer, spawners set by the defence level, the crates, a tweaker and a spotter).
#include "game/kit/Kit.h"

VARIABLES(AM_OBJ, CAN_DELETE, IS_ON, UNIQUE, attack_x, attack_y, control_point, crate_num, last_room,
          objective_controller, radar_div, radar_image, ship_num, spawn_limit, spawn_obj, stage_num, start_slot,
          target, target_id, velocity_Limit, victory_Check, way_x, way_y);
SCRIPTS(set_Ceres_Particles, setup_Level, setup_def_basic, setup_def_heavy, setup_def_melee, setup_def_watcher);

ROOM_CREATE(rm_Cer_11_b)
{
    show_debug_message("Starting level Ceres 11b");
    setup_Level();
    set_Ceres_Particles();
    of(obj_ControlPanel)[stage_num] = 2;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_ControlPanel)[radar_image] = 855;
    of(obj_ControlPanel)[radar_div] = 21.33333;
}

// The missile launchers: objectives firing from the start at their lists of hit points.
INSTANCE_CREATE(rm_Cer_11_b, 5118)
{
    AM_OBJ = 1;
    IS_ON = 1;
    ds_list_add(target_id, 115164);
    ds_list_add(target_id, 115165);
    ds_list_add(target_id, 115167);
    ds_list_add(target_id, 115162);
    ds_list_add(target_id, 115163);
    way_x = 2092;
    way_y = 1900;
}

INSTANCE_CREATE(rm_Cer_11_b, 5119)
{
    AM_OBJ = 1;
    IS_ON = 1;
    ds_list_add(target_id, 115165);
    ds_list_add(target_id, 115162);
    ds_list_add(target_id, 115163);
    way_x = 2538;
    way_y = 1322;
}

INSTANCE_CREATE(rm_Cer_11_b, 5120)
{
    AM_OBJ = 1;
    IS_ON = 1;
    ds_list_add(target_id, 115161);
    ds_list_add(target_id, 115166);
    way_x = 3096;
    way_y = 688;
}

// The capital ship's hit points pass their damage to its control object.
INSTANCE_CREATE(rm_Cer_11_b, 5123)
{
    control_point = 115160;
    attack_x = 2096;
    attack_y = 672;
}

INSTANCE_CREATE(rm_Cer_11_b, 5124)
{
    control_point = 115160;
    attack_x = 1584;
    attack_y = 928;
}

INSTANCE_CREATE(rm_Cer_11_b, 5125)
{
    control_point = 115160;
    attack_x = 1776;
    attack_y = 896;
}

INSTANCE_CREATE(rm_Cer_11_b, 5126)
{
    control_point = 115160;
    attack_x = 1280;
    attack_y = 1040;
}

INSTANCE_CREATE(rm_Cer_11_b, 5127)
{
    control_point = 115160;
    attack_x = 1392;
    attack_y = 976;
}

INSTANCE_CREATE(rm_Cer_11_b, 5128)
{
    control_point = 115160;
    attack_x = 2096;
    attack_y = 576;
}

INSTANCE_CREATE(rm_Cer_11_b, 5129)
{
    control_point = 115160;
    attack_x = 1472;
    attack_y = 928;
}

// The power sources open their doors; the tick-tock swings the pistons, one of them through the inverter.
INSTANCE_CREATE(rm_Cer_11_b, 5121) { ds_queue_enqueue(target, 115057); }
INSTANCE_CREATE(rm_Cer_11_b, 5122) { ds_queue_enqueue(target, 115058); }
INSTANCE_CREATE(rm_Cer_11_b, 5132) { ds_queue_enqueue(target, 115173); }

INSTANCE_CREATE(rm_Cer_11_b, 5130)
{
    ds_queue_enqueue(target, 115048);
    ds_queue_enqueue(target, 115047);
    ds_queue_enqueue(target, 115169);
}

INSTANCE_CREATE(rm_Cer_11_b, 5131) { ds_queue_enqueue(target, 115046); }

// The mover spawners, their enemies chosen by the defence level, and their pulse triggers.
INSTANCE_CREATE(rm_Cer_11_b, 5135)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 0;
    setup_def_melee();
}

INSTANCE_CREATE(rm_Cer_11_b, 5136)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 0;
    setup_def_basic();
}

INSTANCE_CREATE(rm_Cer_11_b, 5137)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 0;
    setup_def_watcher();
}

INSTANCE_CREATE(rm_Cer_11_b, 5142)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 0;
    setup_def_basic();
}

INSTANCE_CREATE(rm_Cer_11_b, 5143)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = 0;
    setup_def_heavy();
}

INSTANCE_CREATE(rm_Cer_11_b, 5138) { ds_queue_enqueue(target, 115188); }
INSTANCE_CREATE(rm_Cer_11_b, 5139) { ds_queue_enqueue(target, 115189); }
INSTANCE_CREATE(rm_Cer_11_b, 5140) { ds_queue_enqueue(target, 115190); }
INSTANCE_CREATE(rm_Cer_11_b, 5141) { ds_queue_enqueue(target, 115195); }
INSTANCE_CREATE(rm_Cer_11_b, 5144) { ds_queue_enqueue(target, 115199); }

// The crates are there on every visit.
INSTANCE_CREATE(rm_Cer_11_b, 5133)
{
    crate_num = 9;
    UNIQUE = 0;
}

INSTANCE_CREATE(rm_Cer_11_b, 5134)
{
    crate_num = 8;
    UNIQUE = 0;
}

INSTANCE_CREATE(rm_Cer_11_b, 5145)
{
    crate_num = 309;
    UNIQUE = 0;
}

INSTANCE_CREATE(rm_Cer_11_b, 5146) { CAN_DELETE = 0; }
INSTANCE_CREATE(rm_Cer_11_b, 5147) { ship_num = 10; }
