// rm_CPho_1: the campaign mission room code and the placed instances' creation codes; the mission is
// the marine escort under a capital ship, its power vaults, laser trip, drill ambush and spawners.
// Written by tools/campaignrooms/make_rooms.py from its placed_codes.tsv: edit the rows there.
#include "game/kit/Kit.h"
#include "game/rooms/CampaignMissionRoom.h"

VARIABLES(AM_OBJ, AM_ON, AM_RED, CAN_DELETE, FACE_LEFT, POD_SHIELD, crate_num, radar_area, ship_num, skin, spawn_limit,
          spawn_obj, start_slot, sweep_anim, target);

ROOM_CREATE(rm_CPho_1) { campaign::CampaignMissionRoom(); }

// 120101 obj_Power_Vault
INSTANCE_CREATE(rm_CPho_1, 5845)
{
    ds_queue_enqueue(target, 120193); // obj_Trigger_Inverter
    AM_OBJ = 0;
}

// 120120 obj_APC_Drop_Off
INSTANCE_CREATE(rm_CPho_1, 5846) { AM_OBJ = 1; }

// 120121 obj_Power
INSTANCE_CREATE(rm_CPho_1, 5847)
{
    ds_queue_enqueue(target, 120127); // obj_objective_guard_post_non_phy
}

// 120122 obj_Trigger_Inverter
INSTANCE_CREATE(rm_CPho_1, 5848)
{
    ds_queue_enqueue(target, 120191); // obj_Retractable_Door_Left
}

// 120124 obj_Marine_APC
INSTANCE_CREATE(rm_CPho_1, 5849) { AM_OBJ = 1; }

// 120133 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_1, 5850)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 1;
    POD_SHIELD = 1;
}

// 120134 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_1, 5851)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 6;
    POD_SHIELD = 1;
}

// 120135 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_1, 5852)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 4;
    POD_SHIELD = 1;
}

// 120136 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_1, 5853)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 8;
    POD_SHIELD = 1;
}

// 120147 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_1, 5854)
{
    ds_queue_enqueue(target, 120136); // obj_Ai_Mover_Spawner
}

// 120148 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_1, 5855)
{
    ds_queue_enqueue(target, 120133); // obj_Ai_Mover_Spawner
}

// 120149 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_1, 5856)
{
    ds_queue_enqueue(target, 120134); // obj_Ai_Mover_Spawner
}

// 120150 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_1, 5857)
{
    ds_queue_enqueue(target, 120135); // obj_Ai_Mover_Spawner
}

// 120173 obj_Security_Eye
INSTANCE_CREATE(rm_CPho_1, 5858)
{
    sweep_anim = "sweep_long_delay_wide";
    radar_area = 120187; // obj_Ai_Defend_Area
}

// 120174 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_1, 5859)
{
    spawn_limit = 2;
    start_slot = 10;
    spawn_obj = 1;
}

// 120175 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_1, 5860)
{
    ds_queue_enqueue(target, 120174); // obj_Ai_Mover_Spawner
    AM_ON = 0;
}

// 120177 obj_Security_Eye
INSTANCE_CREATE(rm_CPho_1, 5861)
{
    radar_area = 120139; // obj_Ai_Defend_Area
    sweep_anim = "sweep_wide";
}

// 120179 obj_Power_dispenser
INSTANCE_CREATE(rm_CPho_1, 5862) { AM_ON = 1; }

// 120181 obj_Security_Eye
INSTANCE_CREATE(rm_CPho_1, 5863) { sweep_anim = "sweep_very_wide"; }

// 120192 obj_Power_Vault
INSTANCE_CREATE(rm_CPho_1, 5864)
{
    ds_queue_enqueue(target, 120122); // obj_Trigger_Inverter
    AM_OBJ = 1;
}

// 120193 obj_Trigger_Inverter
INSTANCE_CREATE(rm_CPho_1, 5865)
{
    ds_queue_enqueue(target, 120131); // obj_Retractable_Door_Left
}

// 120200 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CPho_1, 5866)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = 1;
    POD_SHIELD = 1;
}

// 120201 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CPho_1, 5867)
{
    ds_queue_enqueue(target, 120200); // obj_Ai_Mover_Spawner
}

// 120204 obj_Trigger_On
INSTANCE_CREATE(rm_CPho_1, 5868)
{
    ds_queue_enqueue(target, 120211); // obj_Drill_Vert_MarPho
}

// 120208 obj_pf_tweaker
INSTANCE_CREATE(rm_CPho_1, 5869) { CAN_DELETE = 0; }

// 120210 obj_Laser_Trip
INSTANCE_CREATE(rm_CPho_1, 5870)
{
    AM_RED = 0;
    ds_queue_enqueue(target, 120209); // obj_Piston_Door
}

// 120211 obj_Drill_Vert_MarPho
INSTANCE_CREATE(rm_CPho_1, 5871)
{
    skin = "Pho1";
    ds_queue_enqueue(target, 120175); // obj_Trigger_Pulse
}

// 120213 obj_Resource_Crate_Gold
INSTANCE_CREATE(rm_CPho_1, 5872) { crate_num = 100; }

// 120285 obj_BuzzSaw
INSTANCE_CREATE(rm_CPho_1, 5873) { FACE_LEFT = 0; }

// 120299 obj_Resource_Crate_Silver
INSTANCE_CREATE(rm_CPho_1, 5874) { crate_num = 400; }

// 120303 obj_Achieve_Ship_Spotter
INSTANCE_CREATE(rm_CPho_1, 5875) { ship_num = 16; }
