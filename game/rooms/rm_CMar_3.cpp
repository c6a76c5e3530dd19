// rm_CMar_3: the campaign mission room code and the placed instances' creation codes; the mission is
// the cog and door machinery mission.
// Written by tools/campaignrooms/make_rooms.py from its placed_codes.tsv: edit the rows there.
#include "game/kit/Kit.h"
#include "game/rooms/CampaignMissionRoom.h"

VARIABLES(AM_OBJ, CAN_DELETE, HAS_POWER, POD_SHIELD, SPAWN_BURST, START_CLOSED, skin, spawn_limit, spawn_obj,
          start_slot, target);

ROOM_CREATE(rm_CMar_3) { campaign::CampaignMissionRoom(); }

// 123243 obj_Cog_Machine
INSTANCE_CREATE(rm_CMar_3, 6213)
{
    AM_OBJ = 1;
    ds_queue_enqueue(target, 123341); // obj_Trigger_Inverter
}

// 123252 obj_Cog_Machine
INSTANCE_CREATE(rm_CMar_3, 6214)
{
    ds_queue_enqueue(target, 123342); // obj_Trigger_Inverter
    AM_OBJ = 1;
}

// 123255 obj_Cog
INSTANCE_CREATE(rm_CMar_3, 6215) { AM_OBJ = 1; }

// 123256 obj_Cog
INSTANCE_CREATE(rm_CMar_3, 6216) { AM_OBJ = 1; }

// 123267 obj_Power
INSTANCE_CREATE(rm_CMar_3, 6217)
{
    ds_queue_enqueue(target, 123343); // obj_Trigger_Inverter
    HAS_POWER = 0;
}

// 123274 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_3, 6218)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 123275 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_3, 6219)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 123276 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_3, 6220)
{
    spawn_limit = 2;
    start_slot = 10;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
}

// 123277 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_3, 6221)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
}

// 123278 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_3, 6222)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
}

// 123279 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_3, 6223)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
}

// 123280 obj_Retractable_Door_Left
INSTANCE_CREATE(rm_CMar_3, 6224) { START_CLOSED = 0; }

// 123281 obj_Retractable_Door
INSTANCE_CREATE(rm_CMar_3, 6225) { START_CLOSED = 0; }

// 123282 obj_Retractable_Door
INSTANCE_CREATE(rm_CMar_3, 6226) { START_CLOSED = 0; }

// 123283 obj_Retractable_Door_Left
INSTANCE_CREATE(rm_CMar_3, 6227) { START_CLOSED = 0; }

// 123284 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_3, 6228)
{
    ds_queue_enqueue(target, 123276); // obj_Ai_Mover_Spawner
}

// 123285 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_3, 6229)
{
    ds_queue_enqueue(target, 123275); // obj_Ai_Mover_Spawner
}

// 123286 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_3, 6230)
{
    ds_queue_enqueue(target, 123276); // obj_Ai_Mover_Spawner
}

// 123287 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_3, 6231)
{
    ds_queue_enqueue(target, 123276); // obj_Ai_Mover_Spawner
}

// 123288 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_3, 6232)
{
    ds_queue_enqueue(target, 123277); // obj_Ai_Mover_Spawner
}

// 123289 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_3, 6233)
{
    ds_queue_enqueue(target, 123274); // obj_Ai_Mover_Spawner
}

// 123300 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_3, 6234)
{
    ds_queue_enqueue(target, 123345); // obj_Drill_Vert_MarPho
}

// 123302 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_3, 6235)
{
    ds_queue_enqueue(target, 123344); // obj_Drill_Spawn_Left_MarPho
}

// 123321 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_3, 6236)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
}

// 123322 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_3, 6237)
{
    ds_queue_enqueue(target, 123321); // obj_Ai_Mover_Spawner
}

// 123329 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_3, 6238)
{
    ds_queue_enqueue(target, 123281); // obj_Retractable_Door
    ds_queue_enqueue(target, 123280); // obj_Retractable_Door_Left
}

// 123330 obj_Trigger_Off
INSTANCE_CREATE(rm_CMar_3, 6239)
{
    ds_queue_enqueue(target, 123281); // obj_Retractable_Door
    ds_queue_enqueue(target, 123280); // obj_Retractable_Door_Left
}

// 123331 obj_Trigger_Off
INSTANCE_CREATE(rm_CMar_3, 6240)
{
    ds_queue_enqueue(target, 123283); // obj_Retractable_Door_Left
    ds_queue_enqueue(target, 123282); // obj_Retractable_Door
    ds_queue_enqueue(target, 123334); // obj_Objective_Monitor
}

// 123332 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_3, 6241)
{
    ds_queue_enqueue(target, 123283); // obj_Retractable_Door_Left
    ds_queue_enqueue(target, 123282); // obj_Retractable_Door
    ds_queue_enqueue(target, 123334); // obj_Objective_Monitor
}

// 123336 obj_Retractable_Door_Left
INSTANCE_CREATE(rm_CMar_3, 6242) { START_CLOSED = 0; }

// 123337 obj_Retractable_Door
INSTANCE_CREATE(rm_CMar_3, 6243) { START_CLOSED = 0; }

// 123338 obj_Trigger_Off
INSTANCE_CREATE(rm_CMar_3, 6244)
{
    ds_queue_enqueue(target, 123337); // obj_Retractable_Door
    ds_queue_enqueue(target, 123336); // obj_Retractable_Door_Left
    ds_queue_enqueue(target, 123335); // obj_Objective_Monitor
}

// 123339 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_3, 6245)
{
    ds_queue_enqueue(target, 123337); // obj_Retractable_Door
    ds_queue_enqueue(target, 123336); // obj_Retractable_Door_Left
    ds_queue_enqueue(target, 123335); // obj_Objective_Monitor
}

// 123341 obj_Trigger_Inverter
INSTANCE_CREATE(rm_CMar_3, 6246)
{
    ds_queue_enqueue(target, 123262); // obj_Piston_Door
}

// 123342 obj_Trigger_Inverter
INSTANCE_CREATE(rm_CMar_3, 6247)
{
    ds_queue_enqueue(target, 123257); // obj_Piston_Door
}

// 123343 obj_Trigger_Inverter
INSTANCE_CREATE(rm_CMar_3, 6248)
{
    ds_queue_enqueue(target, 123266); // obj_Retractable_Door_Left
}

// 123344 obj_Drill_Spawn_Left_MarPho
INSTANCE_CREATE(rm_CMar_3, 6249)
{
    skin = "Ice1";
    ds_queue_enqueue(target, 123274); // obj_Ai_Mover_Spawner
}

// 123345 obj_Drill_Vert_MarPho
INSTANCE_CREATE(rm_CMar_3, 6250)
{
    skin = "Mar2";
    ds_queue_enqueue(target, 123285); // obj_Trigger_Pulse
}

// 123420 obj_pf_tweaker
INSTANCE_CREATE(rm_CMar_3, 6251) { CAN_DELETE = 0; }
