// rm_CPho_2: the campaign mission room code and the placed instances' creation codes; the mission is
// the assault on five shielded solar plants, their generators, levers, pistons and drill ambush.
// Written by tools/campaignrooms/make_rooms.py from its placed_codes.tsv: edit the rows there.
#include "game/kit/Kit.h"
#include "game/rooms/CampaignMissionRoom.h"

VARIABLES(AM_OBJ, AM_ON, CAN_DELETE, FACE_LEFT, HAS_POWER, PLAYER_TRIGGER, POD_SHIELD, SPAWN_BURST, START_ON,
          crate_num, face_dir, skin, spawn_limit, spawn_obj, start_slot, target);

ROOM_CREATE(rm_CPho_2) { campaign::CampaignMissionRoom(); }

// 120439 obj_Power
INSTANCE_CREATE(rm_CPho_2, 5877)
{
    ds_queue_enqueue(target, 120432); // obj_Turret_Emitter_2
}

// 120440 obj_Power
INSTANCE_CREATE(rm_CPho_2, 5878)
{
    ds_queue_enqueue(target, 120433); // obj_Turret_Emitter_2
}

// 120441 obj_Power
INSTANCE_CREATE(rm_CPho_2, 5879)
{
    ds_queue_enqueue(target, 120434); // obj_Turret_Emitter_2
}

// 120442 obj_Power
INSTANCE_CREATE(rm_CPho_2, 5880)
{
    ds_queue_enqueue(target, 120436); // obj_Turret_Emitter_2
}

// 120443 obj_Power
INSTANCE_CREATE(rm_CPho_2, 5881)
{
    ds_queue_enqueue(target, 120435); // obj_Turret_Emitter_2
}

// 120446 obj_Shield_Barrier
INSTANCE_CREATE(rm_CPho_2, 5882) { face_dir = 270; }

// 120447 obj_Lever_Base
INSTANCE_CREATE(rm_CPho_2, 5883) { START_ON = 1; }

// 120466 obj_Ground_Solar_Plant
INSTANCE_CREATE(rm_CPho_2, 5884) { AM_OBJ = 1; }

// 120467 obj_Ground_Solar_Plant
INSTANCE_CREATE(rm_CPho_2, 5885) { AM_OBJ = 1; }

// 120468 obj_Ground_Solar_Plant
INSTANCE_CREATE(rm_CPho_2, 5886) { AM_OBJ = 1; }

// 120469 obj_Ground_Solar_Plant
INSTANCE_CREATE(rm_CPho_2, 5887) { AM_OBJ = 1; }

// 120470 obj_Ground_Solar_Plant
INSTANCE_CREATE(rm_CPho_2, 5888) { AM_OBJ = 1; }

// 120476 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_2, 5889)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 1;
    POD_SHIELD = 1;
}

// 120477 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_2, 5890)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 1;
    POD_SHIELD = 1;
}

// 120478 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_2, 5891)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 1;
    POD_SHIELD = 1;
}

// 120479 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_2, 5892)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 1;
    POD_SHIELD = 1;
}

// 120480 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_2, 5893)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = 1;
    POD_SHIELD = 1;
}

// 120505 obj_Pivot_Fulcrum
INSTANCE_CREATE(rm_CPho_2, 5894) { HAS_POWER = 1; }

// 120509 obj_Trigger_On
INSTANCE_CREATE(rm_CPho_2, 5895)
{
    ds_queue_enqueue(target, 120446); // obj_Shield_Barrier
    PLAYER_TRIGGER = 0;
}

// 120510 obj_Trigger_Off
INSTANCE_CREATE(rm_CPho_2, 5896)
{
    ds_queue_enqueue(target, 120446); // obj_Shield_Barrier
    PLAYER_TRIGGER = 0;
}

// 120512 obj_Trigger_On
INSTANCE_CREATE(rm_CPho_2, 5897)
{
    ds_queue_enqueue(target, 120448); // obj_Piston_Door
    PLAYER_TRIGGER = 0;
}

// 120513 obj_Trigger_Off
INSTANCE_CREATE(rm_CPho_2, 5898)
{
    ds_queue_enqueue(target, 120448); // obj_Piston_Door
    PLAYER_TRIGGER = 0;
}

// 120514 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_2, 5899)
{
    ds_queue_enqueue(target, 120479); // obj_Ai_Mover_Spawner
}

// 120515 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_2, 5900)
{
    ds_queue_enqueue(target, 120478); // obj_Ai_Mover_Spawner
}

// 120516 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_2, 5901)
{
    ds_queue_enqueue(target, 120477); // obj_Ai_Mover_Spawner
}

// 120517 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_2, 5902)
{
    ds_queue_enqueue(target, 120476); // obj_Ai_Mover_Spawner
}

// 120518 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_2, 5903)
{
    ds_queue_enqueue(target, 120480); // obj_Ai_Mover_Spawner
}

// 120519 obj_Drill_Spawn_Left_MarPho
INSTANCE_CREATE(rm_CPho_2, 5904)
{
    skin = "Pho3";
    FACE_LEFT = 0;
    ds_queue_enqueue(target, 120523); // obj_Trigger_Pulse
}

// 120521 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_2, 5905)
{
    spawn_limit = 2;
    start_slot = 16;
    spawn_obj = 0;
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 120522 obj_Trigger_On
INSTANCE_CREATE(rm_CPho_2, 5906)
{
    ds_queue_enqueue(target, 120519); // obj_Drill_Spawn_Left_MarPho
}

// 120523 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_2, 5907)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 120521); // obj_Ai_Mover_Spawner
}

// 120525 obj_pf_tweaker
INSTANCE_CREATE(rm_CPho_2, 5908) { CAN_DELETE = 0; }

// 120527 obj_pf_tweaker
INSTANCE_CREATE(rm_CPho_2, 5909) { CAN_DELETE = 0; }

// 120587 obj_pf_tweaker
INSTANCE_CREATE(rm_CPho_2, 5910) { CAN_DELETE = 0; }

// 120600 obj_Resource_Crate_Gold
INSTANCE_CREATE(rm_CPho_2, 5911) { crate_num = 101; }

// 120602 obj_Resource_Crate_Silver
INSTANCE_CREATE(rm_CPho_2, 5912) { crate_num = 401; }

// 120603 obj_Trigger_Tick_Tock
INSTANCE_CREATE(rm_CPho_2, 5913)
{
    ds_queue_enqueue(target, 120604); // obj_Trigger_Inverter
    ds_queue_enqueue(target, 120437); // obj_Piston
}

// 120604 obj_Trigger_Inverter
INSTANCE_CREATE(rm_CPho_2, 5914)
{
    ds_queue_enqueue(target, 120438); // obj_Piston
}
