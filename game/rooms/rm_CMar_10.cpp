// rm_CMar_10: the campaign mission room code and the placed instances' creation codes; the mission is
// the defence of two capital ships against missile launchers.
// Written by tools/campaignrooms/make_rooms.py from its placed_codes.tsv: edit the rows there.
#include "game/kit/Kit.h"
#include "game/rooms/CampaignMissionRoom.h"

VARIABLES(AM_OBJ, AM_ON, IS_ON, control_point, ship_num, skin, spawn_limit, start_slot, target, target_id, way_x,
          way_y);
SCRIPTS(setup_def_basic);

ROOM_CREATE(rm_CMar_10) { campaign::CampaignMissionRoom(); }

// 125228 obj_Achieve_Ship_Spotter
INSTANCE_CREATE(rm_CMar_10, 6407)
{
    ship_num = 4; // the ship of the statistic "ship_found_swiftsure"
}

// 125370 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_10, 6408)
{
    spawn_limit = 2;
    start_slot = 12;
    setup_def_basic();
}

// 125371 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_10, 6409)
{
    spawn_limit = 2;
    start_slot = 8;
    setup_def_basic();
}

// 125372 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_10, 6410)
{
    spawn_limit = 2;
    start_slot = 6;
    setup_def_basic();
}

// 125374 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_10, 6411)
{
    spawn_limit = 2;
    start_slot = 4;
    setup_def_basic();
}

// 125375 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_10, 6412)
{
    spawn_limit = 2;
    start_slot = 2;
    setup_def_basic();
}

// 125378 obj_Miner_Missile_Launcher
INSTANCE_CREATE(rm_CMar_10, 6413)
{
    AM_OBJ = 1;
    IS_ON = 1;
    ds_list_add(target_id, 125545); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 125543); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 125544); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 125542); // obj_Cap_Ship_Hit_Point
    way_x = 1280;
    way_y = 1184;
}

// 125379 obj_Miner_Missile_Launcher
INSTANCE_CREATE(rm_CMar_10, 6414)
{
    AM_OBJ = 1;
    IS_ON = 1;
    ds_list_add(target_id, 125549); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 125548); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 125547); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 125546); // obj_Cap_Ship_Hit_Point
    way_x = 2080;
    way_y = 1184;
}

// 125380 obj_Miner_Missile_Launcher
INSTANCE_CREATE(rm_CMar_10, 6415)
{
    AM_OBJ = 1;
    IS_ON = 1;
    ds_list_add(target_id, 125545); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 125543); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 125544); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 125542); // obj_Cap_Ship_Hit_Point
    way_x = 1600;
    way_y = 1120;
}

// 125381 obj_Miner_Missile_Launcher
INSTANCE_CREATE(rm_CMar_10, 6416)
{
    AM_OBJ = 1;
    IS_ON = 1;
    ds_list_add(target_id, 125552); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 125547); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 125546); // obj_Cap_Ship_Hit_Point
    way_x = 2656;
    way_y = 640;
}

// 125542 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CMar_10, 6417)
{
    control_point = 125540; // obj_Cap_Ship_Control
}

// 125543 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CMar_10, 6418)
{
    control_point = 125540; // obj_Cap_Ship_Control
}

// 125544 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CMar_10, 6419)
{
    control_point = 125540; // obj_Cap_Ship_Control
}

// 125545 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CMar_10, 6420)
{
    control_point = 125540; // obj_Cap_Ship_Control
}

// 125546 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CMar_10, 6421)
{
    control_point = 125541; // obj_Cap_Ship_Control
}

// 125547 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CMar_10, 6422)
{
    control_point = 125541; // obj_Cap_Ship_Control
}

// 125548 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CMar_10, 6423)
{
    control_point = 125541; // obj_Cap_Ship_Control
}

// 125549 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CMar_10, 6424)
{
    control_point = 125541; // obj_Cap_Ship_Control
}

// 125550 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_10, 6425)
{
    spawn_limit = 2;
    start_slot = 10;
    setup_def_basic();
}

// 125551 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_10, 6426)
{
    spawn_limit = 2;
    start_slot = 0;
    setup_def_basic();
}

// 125552 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CMar_10, 6427)
{
    control_point = 125541; // obj_Cap_Ship_Control
}

// 125565 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_10, 6428)
{
    ds_queue_enqueue(target, 125566); // obj_Drill_Spawn_Left_MarPho
}

// 125566 obj_Drill_Spawn_Left_MarPho
INSTANCE_CREATE(rm_CMar_10, 6429)
{
    skin = "Mars3";
    ds_queue_enqueue(target, 125570); // obj_Trigger_Pulse
}

// 125567 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_10, 6430)
{
    ds_queue_enqueue(target, 125568); // obj_Drill_Spawn_Left_MarPho
}

// 125568 obj_Drill_Spawn_Left_MarPho
INSTANCE_CREATE(rm_CMar_10, 6431)
{
    skin = "Mars5";
    ds_queue_enqueue(target, 125569); // obj_Trigger_Pulse
}

// 125569 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_10, 6432)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 125551); // obj_Ai_Mover_Spawner
}

// 125570 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_10, 6433)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 125550); // obj_Ai_Mover_Spawner
}

// 125571 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_10, 6434)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 125370); // obj_Ai_Mover_Spawner
}

// 125572 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_10, 6435)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 125371); // obj_Ai_Mover_Spawner
}

// 125573 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_10, 6436)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 125372); // obj_Ai_Mover_Spawner
}

// 125574 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_10, 6437)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 125373); // obj_Ai_Mover_Spawner
}

// 125575 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_10, 6438)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 125375); // obj_Ai_Mover_Spawner
}

// 125576 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_10, 6439)
{
    ds_queue_enqueue(target, 125374); // obj_Ai_Mover_Spawner
}
