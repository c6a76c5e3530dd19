// rm_CMar_7: the campaign mission room code and the placed instances' creation codes; the mission is
// the assault on three miners' headquarters.
// Written by tools/campaignrooms/make_rooms.py from its placed_codes.tsv: edit the rows there.
#include "game/kit/Kit.h"
#include "game/rooms/CampaignMissionRoom.h"

VARIABLES(AM_OBJ, AM_ON, POD_SHIELD, SPAWN_BURST, skin, spawn_limit, spawn_obj, start_slot, target);

ROOM_CREATE(rm_CMar_7) { campaign::CampaignMissionRoom(); }

// 124454 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_7, 6343)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
}

// 124455 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_7, 6344)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
}

// 124458 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_7, 6345)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
}

// 124459 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_7, 6346)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
}

// 124460 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_7, 6347)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 124461 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_7, 6348)
{
    spawn_limit = 2;
    start_slot = 10;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 124463 obj_Objective_Miners_HQ
INSTANCE_CREATE(rm_CMar_7, 6349) { AM_OBJ = 1; }

// 124464 obj_Objective_Miners_HQ
INSTANCE_CREATE(rm_CMar_7, 6350) { AM_OBJ = 1; }

// 124465 obj_Objective_Miners_HQ
INSTANCE_CREATE(rm_CMar_7, 6351) { AM_OBJ = 1; }

// 124468 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_7, 6352)
{
    ds_queue_enqueue(target, 124454); // obj_Ai_Mover_Spawner
}

// 124469 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_7, 6353)
{
    ds_queue_enqueue(target, 124459); // obj_Ai_Mover_Spawner
}

// 124470 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_7, 6354)
{
    ds_queue_enqueue(target, 124460); // obj_Ai_Mover_Spawner
    AM_ON = 0;
}

// 124471 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_7, 6355)
{
    ds_queue_enqueue(target, 124461); // obj_Ai_Mover_Spawner
    AM_ON = 0;
}

// 124472 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_7, 6356)
{
    ds_queue_enqueue(target, 124458); // obj_Ai_Mover_Spawner
}

// 124473 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_7, 6357)
{
    ds_queue_enqueue(target, 124455); // obj_Ai_Mover_Spawner
}

// 124490 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_7, 6358)
{
    ds_queue_enqueue(target, 124535); // obj_Drill_Vert_MarPho
}

// 124491 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_7, 6359)
{
    ds_queue_enqueue(target, 124534); // obj_Drill_Vert_MarPho
}

// 124532 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_7, 6360)
{
    ds_queue_enqueue(target, 124462); // obj_Piston_Door
}

// 124533 obj_Trigger_Off
INSTANCE_CREATE(rm_CMar_7, 6361)
{
    ds_queue_enqueue(target, 124462); // obj_Piston_Door
}

// 124534 obj_Drill_Vert_MarPho
INSTANCE_CREATE(rm_CMar_7, 6362)
{
    skin = "Mar1";
    ds_queue_enqueue(target, 124470); // obj_Trigger_Pulse
}

// 124535 obj_Drill_Vert_MarPho
INSTANCE_CREATE(rm_CMar_7, 6363)
{
    skin = "Mar1";
    ds_queue_enqueue(target, 124471); // obj_Trigger_Pulse
}
