// rm_CMar_1: the campaign mission room code and the placed instances' creation codes; the mission is
// the brain-harvester mission with its shielded spawners and lever door.
// Written by tools/campaignrooms/make_rooms.py from its placed_codes.tsv: edit the rows there.
#include "game/kit/Kit.h"
#include "game/rooms/CampaignMissionRoom.h"

VARIABLES(AM_ON, POD_SHIELD, SPAWN_BURST, skin, spawn_limit, spawn_obj, start_slot, target);

ROOM_CREATE(rm_CMar_1) { campaign::CampaignMissionRoom(); }

// 122645 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_1, 6168)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 122646 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_1, 6169)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 122645); // obj_Ai_Mover_Spawner
}

// 122648 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_1, 6170)
{
    ds_queue_enqueue(target, 122649); // obj_Ai_Mover_Spawner
}

// 122649 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_1, 6171)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 122651 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_1, 6172)
{
    ds_queue_enqueue(target, 122652); // obj_Ai_Mover_Spawner
}

// 122652 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_1, 6173)
{
    spawn_limit = 2;
    start_slot = 10;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 122654 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_1, 6174)
{
    ds_queue_enqueue(target, 122655); // obj_Ai_Mover_Spawner
}

// 122655 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_1, 6175)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 122666 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_1, 6176)
{
    ds_queue_enqueue(target, 122669); // obj_Piston_Door
}

// 122667 obj_Trigger_Off
INSTANCE_CREATE(rm_CMar_1, 6177)
{
    ds_queue_enqueue(target, 122669); // obj_Piston_Door
}

// 122676 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_1, 6178)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 122677 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_1, 6179)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 122676); // obj_Ai_Mover_Spawner
}

// 122678 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_1, 6180)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 1; // obj_Ai_New_Pod_Mk2
    POD_SHIELD = 1;
}

// 122679 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_1, 6181)
{
    ds_queue_enqueue(target, 122678); // obj_Ai_Mover_Spawner
}

// 122680 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_1, 6182)
{
    ds_queue_enqueue(target, 122703); // obj_Drill_Spawn_Left_MarPho
}

// 122698 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_1, 6183)
{
    ds_queue_enqueue(target, 122702); // obj_Drill_Vert_MarPho
}

// 122702 obj_Drill_Vert_MarPho
INSTANCE_CREATE(rm_CMar_1, 6184)
{
    ds_queue_enqueue(target, 122677); // obj_Trigger_Pulse
    skin = "Mar1";
}

// 122703 obj_Drill_Spawn_Left_MarPho
INSTANCE_CREATE(rm_CMar_1, 6185)
{
    ds_queue_enqueue(target, 122646); // obj_Trigger_Pulse
    skin = "Mar6";
}
