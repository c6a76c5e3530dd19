// rm_CMar_6: the campaign mission room code and the placed instances' creation codes; the mission is
// the hostage rescue with its wheel switch and piston doors.
// Written by tools/campaignrooms/make_rooms.py from its placed_codes.tsv: edit the rows there.
#include "game/kit/Kit.h"
#include "game/rooms/CampaignMissionRoom.h"

VARIABLES(AM_ON, FACE_LEFT, PLAYER_TRIGGER, POD_SHIELD, SPAWN_BURST, primary_target, skin, spawn_limit, spawn_obj,
          start_slot, target);

ROOM_CREATE(rm_CMar_6) { campaign::CampaignMissionRoom(); }

// 124199 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_6, 6320)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 124200 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_6, 6321)
{
    spawn_limit = 2;
    start_slot = 10;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
}

// 124201 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_6, 6322)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
}

// 124202 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_6, 6323)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
}

// 124203 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_6, 6324)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
}

// 124217 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_6, 6325)
{
    PLAYER_TRIGGER = 0;
    ds_queue_enqueue(target, 124196); // obj_Piston_Door
}

// 124218 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_6, 6326)
{
    PLAYER_TRIGGER = 0;
    ds_queue_enqueue(target, 124198); // obj_Piston_Door
}

// 124219 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_6, 6327)
{
    PLAYER_TRIGGER = 0;
    ds_queue_enqueue(target, 124197); // obj_Piston_Door
}

// 124220 obj_Hostage_New
INSTANCE_CREATE(rm_CMar_6, 6328) { primary_target = -4; }

// 124223 obj_Hostage_New
INSTANCE_CREATE(rm_CMar_6, 6329) { primary_target = -4; }

// 124226 obj_Hostage_New
INSTANCE_CREATE(rm_CMar_6, 6330) { primary_target = -4; }

// 124227 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_6, 6331)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 124199); // obj_Ai_Mover_Spawner
}

// 124228 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_6, 6332)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 124229 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_6, 6333)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 124228); // obj_Ai_Mover_Spawner
}

// 124231 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_6, 6334)
{
    ds_queue_enqueue(target, 124203); // obj_Ai_Mover_Spawner
}

// 124232 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_6, 6335)
{
    ds_queue_enqueue(target, 124202); // obj_Ai_Mover_Spawner
}

// 124233 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_6, 6336)
{
    ds_queue_enqueue(target, 124201); // obj_Ai_Mover_Spawner
}

// 124234 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_6, 6337)
{
    ds_queue_enqueue(target, 124200); // obj_Ai_Mover_Spawner
}

// 124246 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_6, 6338)
{
    ds_queue_enqueue(target, 124261); // obj_Drill_Spawn_Left_MarPho
}

// 124247 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_6, 6339)
{
    ds_queue_enqueue(target, 124262); // obj_Drill_Spawn_Left_MarPho
}

// 124261 obj_Drill_Spawn_Left_MarPho
INSTANCE_CREATE(rm_CMar_6, 6340)
{
    skin = "Mar1";
    FACE_LEFT = 0;
    ds_queue_enqueue(target, 124227); // obj_Trigger_Pulse
}

// 124262 obj_Drill_Spawn_Left_MarPho
INSTANCE_CREATE(rm_CMar_6, 6341)
{
    skin = "Mars5";
    FACE_LEFT = 1;
    ds_queue_enqueue(target, 124229); // obj_Trigger_Pulse
}
