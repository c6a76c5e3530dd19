// rm_CMar_8: the campaign mission room code and the placed instances' creation codes; the mission is
// the heavy-water mission with its lever door.
// Written by tools/campaignrooms/make_rooms.py from its placed_codes.tsv: edit the rows there.
#include "game/kit/Kit.h"
#include "game/rooms/CampaignMissionRoom.h"

VARIABLES(AM_ON, FACE_LEFT, POD_SHIELD, SPAWN_BURST, skin, spawn_limit, spawn_obj, start_slot, target);

ROOM_CREATE(rm_CMar_8) { campaign::CampaignMissionRoom(); }

// 124760 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_8, 6365)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 124761 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_8, 6366)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 124762 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_8, 6367)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 124763 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_8, 6368)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 124778 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_8, 6369)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 124779 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_8, 6370)
{
    spawn_limit = 2;
    start_slot = 10;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 124782 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_8, 6371)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 124779); // obj_Ai_Mover_Spawner
}

// 124783 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_8, 6372)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 124778); // obj_Ai_Mover_Spawner
}

// 124784 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_8, 6373)
{
    ds_queue_enqueue(target, 124762); // obj_Ai_Mover_Spawner
}

// 124785 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_8, 6374)
{
    ds_queue_enqueue(target, 124763); // obj_Ai_Mover_Spawner
}

// 124786 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_8, 6375)
{
    ds_queue_enqueue(target, 124761); // obj_Ai_Mover_Spawner
}

// 124787 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_8, 6376)
{
    ds_queue_enqueue(target, 124760); // obj_Ai_Mover_Spawner
}

// 124802 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_8, 6377)
{
    ds_queue_enqueue(target, 124835); // obj_Drill_Vert_MarPho
}

// 124803 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_8, 6378)
{
    ds_queue_enqueue(target, 124836); // obj_Drill_Spawn_Left_MarPho
}

// 124806 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_8, 6379)
{
    ds_queue_enqueue(target, 124804); // obj_Retractable_Door_Left
}

// 124807 obj_Trigger_Off
INSTANCE_CREATE(rm_CMar_8, 6380)
{
    ds_queue_enqueue(target, 124804); // obj_Retractable_Door_Left
}

// 124835 obj_Drill_Vert_MarPho
INSTANCE_CREATE(rm_CMar_8, 6381)
{
    skin = "Mar1";
    ds_queue_enqueue(target, 124782); // obj_Trigger_Pulse
}

// 124836 obj_Drill_Spawn_Left_MarPho
INSTANCE_CREATE(rm_CMar_8, 6382)
{
    skin = "Mar1";
    FACE_LEFT = 0;
    ds_queue_enqueue(target, 124783); // obj_Trigger_Pulse
}
