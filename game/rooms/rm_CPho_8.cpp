// rm_CPho_8: the campaign mission room code and the placed instances' creation codes; the mission is
// the defence of a capital ship against the miners' missile launchers.
// Written by tools/campaignrooms/make_rooms.py from its placed_codes.tsv: edit the rows there.
#include "game/kit/Kit.h"
#include "game/rooms/CampaignMissionRoom.h"

VARIABLES(AM_OBJ, AM_ON, IS_ON, SPAWN_BURST, control_point, skin, spawn_limit, spawn_obj, start_slot, target,
          target_id, way_x, way_y);
SCRIPTS(setup_def_basic);

ROOM_CREATE(rm_CPho_8) { campaign::CampaignMissionRoom(); }

// 122377 obj_Miner_Missile_Launcher
INSTANCE_CREATE(rm_CPho_8, 6134)
{
    AM_OBJ = 1;
    IS_ON = 1;
    ds_list_add(target_id, 122388); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 122391); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 122390); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 122396); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 122389); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 122393); // obj_Cap_Ship_Hit_Point
    way_x = 1312;
    way_y = 1504;
}

// 122378 obj_Miner_Missile_Launcher
INSTANCE_CREATE(rm_CPho_8, 6135)
{
    AM_OBJ = 1;
    IS_ON = 1;
    ds_list_add(target_id, 122388); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 122391); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 122390); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 122396); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 122389); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 122393); // obj_Cap_Ship_Hit_Point
    way_x = 1312;
    way_y = 1504;
}

// 122379 obj_Miner_Missile_Launcher
INSTANCE_CREATE(rm_CPho_8, 6136)
{
    AM_OBJ = 1;
    IS_ON = 1;
    ds_list_add(target_id, 122392); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 122394); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 122397); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 122396); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 122389); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 122395); // obj_Cap_Ship_Hit_Point
    way_x = 1120;
    way_y = 992;
}

// 122380 obj_Miner_Missile_Launcher
INSTANCE_CREATE(rm_CPho_8, 6137)
{
    AM_OBJ = 1;
    IS_ON = 1;
    ds_list_add(target_id, 122392); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 122394); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 122397); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 122396); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 122389); // obj_Cap_Ship_Hit_Point
    ds_list_add(target_id, 122395); // obj_Cap_Ship_Hit_Point
    way_x = 1120;
    way_y = 992;
}

// 122384 obj_Trigger_On
INSTANCE_CREATE(rm_CPho_8, 6138)
{
    ds_queue_enqueue(target, 122383); // obj_Piston_Door
}

// 122385 obj_Trigger_Off
INSTANCE_CREATE(rm_CPho_8, 6139)
{
    ds_queue_enqueue(target, 122383); // obj_Piston_Door
}

// 122388 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_8, 6140)
{
    control_point = 122387; // obj_Cap_Ship_Control
}

// 122389 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_8, 6141)
{
    control_point = 122386; // obj_Cap_Ship_Control
}

// 122390 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_8, 6142)
{
    control_point = 122387; // obj_Cap_Ship_Control
}

// 122391 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_8, 6143)
{
    control_point = 122387; // obj_Cap_Ship_Control
}

// 122392 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_8, 6144)
{
    control_point = 122387; // obj_Cap_Ship_Control
}

// 122393 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_8, 6145)
{
    control_point = 122387; // obj_Cap_Ship_Control
}

// 122394 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_8, 6146)
{
    control_point = 122387; // obj_Cap_Ship_Control
}

// 122395 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_8, 6147)
{
    control_point = 122386; // obj_Cap_Ship_Control
}

// 122396 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_8, 6148)
{
    control_point = 122386; // obj_Cap_Ship_Control
}

// 122397 obj_Cap_Ship_Hit_Point
INSTANCE_CREATE(rm_CPho_8, 6149)
{
    control_point = 122386; // obj_Cap_Ship_Control
}

// 122398 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_8, 6150)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 0; // obj_Ai_New_Pod
    setup_def_basic();
}

// 122399 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_8, 6151)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 0; // obj_Ai_New_Pod
    setup_def_basic();
}

// 122400 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_8, 6152)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 0; // obj_Ai_New_Pod
    setup_def_basic();
}

// 122401 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_8, 6153)
{
    spawn_limit = 2;
    start_slot = 10;
    spawn_obj = 0; // obj_Ai_New_Pod
    SPAWN_BURST = 1;
    setup_def_basic();
}

// 122402 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_8, 6154)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 0; // obj_Ai_New_Pod
    setup_def_basic();
}

// 122405 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_8, 6155)
{
    ds_queue_enqueue(target, 122401); // obj_Ai_Mover_Spawner
}

// 122406 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_8, 6156)
{
    ds_queue_enqueue(target, 122400); // obj_Ai_Mover_Spawner
}

// 122407 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_8, 6157)
{
    ds_queue_enqueue(target, 122398); // obj_Ai_Mover_Spawner
}

// 122408 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_8, 6158)
{
    ds_queue_enqueue(target, 122399); // obj_Ai_Mover_Spawner
}

// 122409 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_8, 6159)
{
    ds_queue_enqueue(target, 122402); // obj_Ai_Mover_Spawner
}

// 122478 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_8, 6160)
{
    spawn_limit = 2;
    start_slot = 12;
    spawn_obj = 0; // obj_Ai_New_Pod
    SPAWN_BURST = 1;
    setup_def_basic();
}

// 122484 obj_Drill_Vert_MarPho
INSTANCE_CREATE(rm_CPho_8, 6161)
{
    skin = "Pho3";
    ds_queue_enqueue(target, 122490); // obj_Trigger_Pulse
}

// 122490 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_8, 6162)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 122401); // obj_Ai_Mover_Spawner
}

// 122491 obj_Trigger_On
INSTANCE_CREATE(rm_CPho_8, 6163)
{
    ds_queue_enqueue(target, 122484); // obj_Drill_Vert_MarPho
}

// 122492 obj_Trigger_On
INSTANCE_CREATE(rm_CPho_8, 6164)
{
    ds_queue_enqueue(target, 122494); // obj_Drill_Vert_MarPho
}

// 122494 obj_Drill_Vert_MarPho
INSTANCE_CREATE(rm_CPho_8, 6165)
{
    skin = "Pho1";
    ds_queue_enqueue(target, 122495); // obj_Trigger_Pulse
}

// 122495 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_8, 6166)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 122478); // obj_Ai_Mover_Spawner
}
