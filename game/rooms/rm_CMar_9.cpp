// rm_CMar_9: the campaign mission room code and the placed instances' creation codes; the mission is
// the brain-harvester mission with its drill ambushes.
// Written by tools/campaignrooms/make_rooms.py from its placed_codes.tsv: edit the rows there.
#include "game/kit/Kit.h"
#include "game/rooms/CampaignMissionRoom.h"

VARIABLES(AM_ON, POD_SHIELD, SPAWN_BURST, skin, spawn_limit, spawn_obj, start_slot, target);

ROOM_CREATE(rm_CMar_9) { campaign::CampaignMissionRoom(); }

// 125055 obj_Drill_Spawner_Vert
INSTANCE_CREATE(rm_CMar_9, 6384)
{
    ds_queue_enqueue(target, 125069); // obj_Trigger_Pulse
}

// 125058 obj_Drill_Spawner_Vert
INSTANCE_CREATE(rm_CMar_9, 6385)
{
    ds_queue_enqueue(target, 125070); // obj_Trigger_Pulse
}

// 125061 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_9, 6386)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 125062 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_9, 6387)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 125063 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_9, 6388)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 125064 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_9, 6389)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 125065 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_9, 6390)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 125066 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_9, 6391)
{
    spawn_limit = 2;
    start_slot = 12;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 125067 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_9, 6392)
{
    spawn_limit = 2;
    start_slot = 10;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 125068 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_9, 6393)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 125066); // obj_Ai_Mover_Spawner
}

// 125069 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_9, 6394)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 125067); // obj_Ai_Mover_Spawner
}

// 125070 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_9, 6395)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 125061); // obj_Ai_Mover_Spawner
}

// 125071 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_9, 6396)
{
    ds_queue_enqueue(target, 125062); // obj_Ai_Mover_Spawner
}

// 125072 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_9, 6397)
{
    ds_queue_enqueue(target, 125063); // obj_Ai_Mover_Spawner
}

// 125073 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_9, 6398)
{
    ds_queue_enqueue(target, 125064); // obj_Ai_Mover_Spawner
}

// 125074 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_9, 6399)
{
    ds_queue_enqueue(target, 125065); // obj_Ai_Mover_Spawner
}

// 125092 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_9, 6400)
{
    ds_queue_enqueue(target, 125122); // obj_Drill_Spawn_Left_MarPho
}

// 125093 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_9, 6401)
{
    ds_queue_enqueue(target, 125055); // obj_Drill_Spawner_Vert
}

// 125094 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_9, 6402)
{
    ds_queue_enqueue(target, 125058); // obj_Drill_Spawner_Vert
}

// 125100 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_9, 6403)
{
    ds_queue_enqueue(target, 125075); // obj_Retractable_Door_Left
}

// 125101 obj_Trigger_Off
INSTANCE_CREATE(rm_CMar_9, 6404)
{
    ds_queue_enqueue(target, 125075); // obj_Retractable_Door_Left
}

// 125122 obj_Drill_Spawn_Left_MarPho
INSTANCE_CREATE(rm_CMar_9, 6405)
{
    skin = "Mar1";
    ds_queue_enqueue(target, 125068); // obj_Trigger_Pulse
}
