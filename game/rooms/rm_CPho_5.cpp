// rm_CPho_5: the campaign mission room code and the placed instances' creation codes; the mission is
// the raid on three communications buildings and the power dispenser.
// Written by tools/campaignrooms/make_rooms.py from its placed_codes.tsv: edit the rows there.
#include "game/kit/Kit.h"
#include "game/rooms/CampaignMissionRoom.h"

VARIABLES(AM_OBJ, AM_ON, CAN_DELETE, FACE_LEFT, PLAYER_TRIGGER, POD_SHIELD, SPAWN_BURST, am_objective, crate_num,
          ship_num, skin, spawn_limit, spawn_obj, start_slot, target);

ROOM_CREATE(rm_CPho_5) { campaign::CampaignMissionRoom(); }

// 121379 obj_Power_dispenser
INSTANCE_CREATE(rm_CPho_5, 6000)
{
    AM_ON = 1;
    am_objective = 1;
}

// 121380 obj_Powered_Drill
INSTANCE_CREATE(rm_CPho_5, 6001) { AM_ON = 1; }

// 121381 obj_Powered_Drill
INSTANCE_CREATE(rm_CPho_5, 6002) { AM_ON = 1; }

// 121382 obj_Powered_Drill
INSTANCE_CREATE(rm_CPho_5, 6003) { AM_ON = 1; }

// 121384 obj_Brain_Comms
INSTANCE_CREATE(rm_CPho_5, 6004) { AM_OBJ = 1; }

// 121385 obj_Brain_Comms
INSTANCE_CREATE(rm_CPho_5, 6005) { AM_OBJ = 1; }

// 121386 obj_Brain_Comms
INSTANCE_CREATE(rm_CPho_5, 6006) { AM_OBJ = 1; }

// 121387 obj_Resource_Crate_Gold
INSTANCE_CREATE(rm_CPho_5, 6007) { crate_num = 104; }

// 121388 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_5, 6008)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
}

// 121389 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_5, 6009)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 121390 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_5, 6010)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 121391 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_5, 6011)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
}

// 121392 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_5, 6012)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 121425 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_5, 6013)
{
    spawn_limit = 2;
    start_slot = 10;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
}

// 121426 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_5, 6014)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 121389); // obj_Ai_Mover_Spawner
}

// 121427 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_5, 6015)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 121479); // obj_Drill_Vert_MarPho
}

// 121428 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_5, 6016)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 121392); // obj_Ai_Mover_Spawner
}

// 121429 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_5, 6017)
{
    ds_queue_enqueue(target, 121388); // obj_Ai_Mover_Spawner
}

// 121430 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_5, 6018)
{
    ds_queue_enqueue(target, 121425); // obj_Ai_Mover_Spawner
}

// 121431 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_5, 6019)
{
    ds_queue_enqueue(target, 121391); // obj_Ai_Mover_Spawner
}

// 121434 obj_Trigger_On
INSTANCE_CREATE(rm_CPho_5, 6020)
{
    ds_queue_enqueue(target, 121479); // obj_Drill_Vert_MarPho
}

// 121435 obj_Trigger_On
INSTANCE_CREATE(rm_CPho_5, 6021)
{
    ds_queue_enqueue(target, 121477); // obj_Drill_Spawn_Left_MarPho
}

// 121436 obj_Trigger_On
INSTANCE_CREATE(rm_CPho_5, 6022)
{
    ds_queue_enqueue(target, 121478); // obj_Drill_Spawn_Left_MarPho
}

// 121440 obj_Trigger_On
INSTANCE_CREATE(rm_CPho_5, 6023)
{
    ds_queue_enqueue(target, 121383); // obj_Piston_Door
    PLAYER_TRIGGER = 0;
}

// 121441 obj_Trigger_Off
INSTANCE_CREATE(rm_CPho_5, 6024)
{
    ds_queue_enqueue(target, 121383); // obj_Piston_Door
    PLAYER_TRIGGER = 0;
}

// 121474 obj_pf_tweaker
INSTANCE_CREATE(rm_CPho_5, 6025) { CAN_DELETE = 0; }

// 121475 obj_pf_tweaker
INSTANCE_CREATE(rm_CPho_5, 6026) { CAN_DELETE = 0; }

// 121476 obj_pf_tweaker
INSTANCE_CREATE(rm_CPho_5, 6027) { CAN_DELETE = 0; }

// 121477 obj_Drill_Spawn_Left_MarPho
INSTANCE_CREATE(rm_CPho_5, 6028)
{
    ds_queue_enqueue(target, 121426); // obj_Trigger_Pulse
    FACE_LEFT = 1;
    skin = "Pho5";
}

// 121478 obj_Drill_Spawn_Left_MarPho
INSTANCE_CREATE(rm_CPho_5, 6029)
{
    ds_queue_enqueue(target, 121428); // obj_Trigger_Pulse
    skin = "Pho3";
}

// 121479 obj_Drill_Vert_MarPho
INSTANCE_CREATE(rm_CPho_5, 6030)
{
    ds_queue_enqueue(target, 121427); // obj_Trigger_Pulse
    skin = "Pho2";
}

// 121498 obj_Resource_Crate_Silver
INSTANCE_CREATE(rm_CPho_5, 6031) { crate_num = 404; }

// 121565 obj_Power
INSTANCE_CREATE(rm_CPho_5, 6032)
{
    ds_queue_enqueue(target, 121568); // obj_Retractable_Door_Left
}

// 121567 obj_Robot_Arm
INSTANCE_CREATE(rm_CPho_5, 6033) { FACE_LEFT = 0; }

// 121570 obj_Achieve_Ship_Spotter
INSTANCE_CREATE(rm_CPho_5, 6034) { ship_num = 7; }
