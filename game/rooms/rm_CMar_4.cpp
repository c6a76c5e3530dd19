// rm_CMar_4: the campaign mission room code and the placed instances' creation codes; the mission is
// the see-saw, power node and piston machinery mission.
// Written by tools/campaignrooms/make_rooms.py from its placed_codes.tsv: edit the rows there.
#include "game/kit/Kit.h"
#include "game/rooms/CampaignMissionRoom.h"

VARIABLES(AM_ON, AM_RED, CAN_DELETE, FACE_LEFT, PLAYER_TRIGGER, POD_SHIELD, SPAWN_BURST, START_CLOSED, skin,
          spawn_limit, spawn_obj, spin_speed, start_slot, target);

ROOM_CREATE(rm_CMar_4) { campaign::CampaignMissionRoom(); }

// 123549 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_4, 6253)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
}

// 123550 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_4, 6254)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 123551 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_4, 6255)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
}

// 123552 obj_Power_dispenser
INSTANCE_CREATE(rm_CMar_4, 6256) { AM_ON = 1; }

// 123565 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_4, 6257)
{
    ds_queue_enqueue(target, 123563); // obj_Retractable_Door
    ds_queue_enqueue(target, 123564); // obj_Retractable_Door_Left
    PLAYER_TRIGGER = 0;
}

// 123566 obj_Trigger_Off
INSTANCE_CREATE(rm_CMar_4, 6258)
{
    ds_queue_enqueue(target, 123563); // obj_Retractable_Door
    ds_queue_enqueue(target, 123564); // obj_Retractable_Door_Left
    PLAYER_TRIGGER = 0;
}

// 123577 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_4, 6259)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
}

// 123578 obj_Wheel
INSTANCE_CREATE(rm_CMar_4, 6260) { spin_speed = -2; }

// 123583 obj_Piston_Door
INSTANCE_CREATE(rm_CMar_4, 6261) { START_CLOSED = 0; }

// 123584 obj_Laser_Trip
INSTANCE_CREATE(rm_CMar_4, 6262)
{
    ds_queue_enqueue(target, 123582); // obj_Piston_Door
    AM_RED = 0;
}

// 123585 obj_Laser_Trip
INSTANCE_CREATE(rm_CMar_4, 6263)
{
    AM_RED = 1;
    ds_queue_enqueue(target, 123583); // obj_Piston_Door
}

// 123591 obj_Power
INSTANCE_CREATE(rm_CMar_4, 6264)
{
    ds_queue_enqueue(target, 123554); // obj_Piston
    ds_queue_enqueue(target, 123553); // obj_Piston
    ds_queue_enqueue(target, 123592); // obj_Trigger_Tick_Tock
}

// 123592 obj_Trigger_Tick_Tock
INSTANCE_CREATE(rm_CMar_4, 6265)
{
    ds_queue_enqueue(target, 123553); // obj_Piston
    ds_queue_enqueue(target, 123593); // obj_Trigger_Inverter
}

// 123593 obj_Trigger_Inverter
INSTANCE_CREATE(rm_CMar_4, 6266)
{
    ds_queue_enqueue(target, 123554); // obj_Piston
}

// 123596 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_4, 6267)
{
    spawn_limit = 2;
    start_slot = 10;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
    SPAWN_BURST = 1;
}

// 123598 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_4, 6268)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = 0; // obj_Ai_New_Pod
    POD_SHIELD = 1;
}

// 123601 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_4, 6269)
{
    ds_queue_enqueue(target, 123549); // obj_Ai_Mover_Spawner
}

// 123602 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_4, 6270)
{
    ds_queue_enqueue(target, 123550); // obj_Ai_Mover_Spawner
    AM_ON = 0;
}

// 123603 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_4, 6271)
{
    ds_queue_enqueue(target, 123551); // obj_Ai_Mover_Spawner
}

// 123604 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_4, 6272)
{
    ds_queue_enqueue(target, 123596); // obj_Ai_Mover_Spawner
    AM_ON = 0;
}

// 123605 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_4, 6273)
{
    ds_queue_enqueue(target, 123598); // obj_Ai_Mover_Spawner
}

// 123606 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_4, 6274)
{
    ds_queue_enqueue(target, 123577); // obj_Ai_Mover_Spawner
}

// 123623 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_4, 6275)
{
    ds_queue_enqueue(target, 123648); // obj_Drill_Vert_MarPho
}

// 123624 obj_Trigger_On
INSTANCE_CREATE(rm_CMar_4, 6276)
{
    ds_queue_enqueue(target, 123647); // obj_Drill_Spawn_Left_MarPho
}

// 123647 obj_Drill_Spawn_Left_MarPho
INSTANCE_CREATE(rm_CMar_4, 6277)
{
    skin = "Ice2";
    FACE_LEFT = 1;
    ds_queue_enqueue(target, 123602); // obj_Trigger_Pulse
}

// 123648 obj_Drill_Vert_MarPho
INSTANCE_CREATE(rm_CMar_4, 6278)
{
    skin = "Mar3";
    ds_queue_enqueue(target, 123604); // obj_Trigger_Pulse
}

// 123704 obj_pf_tweaker
INSTANCE_CREATE(rm_CMar_4, 6279) { CAN_DELETE = 0; }

// 123705 obj_pf_tweaker
INSTANCE_CREATE(rm_CMar_4, 6280) { CAN_DELETE = 0; }

// 123706 obj_pf_tweaker
INSTANCE_CREATE(rm_CMar_4, 6281) { CAN_DELETE = 0; }

// 123707 obj_pf_tweaker
INSTANCE_CREATE(rm_CMar_4, 6282) { CAN_DELETE = 0; }
