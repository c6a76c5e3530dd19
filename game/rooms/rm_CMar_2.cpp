// rm_CMar_2: the campaign mission room code and the placed instances' creation codes; the mission is
// the demolition and marine escort: bomb targets, bomb holes and the explosives dispenser.
// Written by tools/campaignrooms/make_rooms.py from its placed_codes.tsv: edit the rows there.
#include "game/kit/Kit.h"
#include "game/rooms/CampaignMissionRoom.h"

VARIABLES(AM_OBJ, AM_ON, CAN_DELETE, FIRST_SPAWN, TRIGGER_ONCE, TRIGGER_OTHER, am_objective, carried, spawn_limit,
          spawn_obj, start_slot, target);

ROOM_CREATE(rm_CMar_2) { campaign::CampaignMissionRoom(); }

// 122935 obj_APC_Spawn
INSTANCE_CREATE(rm_CMar_2, 6187)
{
    carried = 3;
    FIRST_SPAWN = 0;
}

// 122936 obj_Bomb_Target
INSTANCE_CREATE(rm_CMar_2, 6188)
{
    ds_queue_enqueue(target, 122950); // obj_Bomb_Hole
    AM_OBJ = 0;
}

// 122937 obj_Bomb_Target
INSTANCE_CREATE(rm_CMar_2, 6189)
{
    ds_queue_enqueue(target, 122947); // obj_Bomb_Hole
    AM_OBJ = 1;
}

// 122939 obj_Bomb_Target
INSTANCE_CREATE(rm_CMar_2, 6190)
{
    ds_queue_enqueue(target, 122948); // obj_Bomb_Hole
    AM_OBJ = 1;
}

// 122940 obj_Bomb_Target
INSTANCE_CREATE(rm_CMar_2, 6191)
{
    ds_queue_enqueue(target, 122949); // obj_Bomb_Hole
    AM_OBJ = 1;
}

// 122954 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_2, 6192)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 0; // obj_Ai_New_Pod
}

// 122955 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_2, 6193)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 0; // obj_Ai_New_Pod
}

// 122956 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_2, 6194)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 0; // obj_Ai_New_Pod
}

// 122957 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_2, 6195)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 0; // obj_Ai_New_Pod
}

// 122958 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_2, 6196)
{
    spawn_limit = 2;
    start_slot = 10;
    spawn_obj = 0; // obj_Ai_New_Pod
}

// 122959 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_CMar_2, 6197)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = 0; // obj_Ai_New_Pod
}

// 122960 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_2, 6198)
{
    ds_queue_enqueue(target, 122954); // obj_Ai_Mover_Spawner
}

// 122961 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_2, 6199)
{
    ds_queue_enqueue(target, 122956); // obj_Ai_Mover_Spawner
}

// 122962 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_2, 6200)
{
    ds_queue_enqueue(target, 122957); // obj_Ai_Mover_Spawner
}

// 122963 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_2, 6201)
{
    ds_queue_enqueue(target, 122959); // obj_Ai_Mover_Spawner
}

// 122964 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_2, 6202)
{
    ds_queue_enqueue(target, 122958); // obj_Ai_Mover_Spawner
}

// 122965 obj_Trigger_Pulse
INSTANCE_CREATE(rm_CMar_2, 6203)
{
    ds_queue_enqueue(target, 122955); // obj_Ai_Mover_Spawner
}

// 122967 obj_APC_Complete
INSTANCE_CREATE(rm_CMar_2, 6204)
{
    ds_queue_enqueue(target, 122935); // obj_APC_Spawn
}

// 122968 obj_APC_Complete
INSTANCE_CREATE(rm_CMar_2, 6205)
{
    ds_queue_enqueue(target, 122935); // obj_APC_Spawn
}

// 122970 obj_APC_Complete
INSTANCE_CREATE(rm_CMar_2, 6206)
{
    ds_queue_enqueue(target, 122935); // obj_APC_Spawn
}

// 122972 obj_Objective_Explosives_Dispenser
INSTANCE_CREATE(rm_CMar_2, 6207)
{
    am_objective = 1;
    AM_ON = 1;
    ds_queue_enqueue(target, 122935); // obj_APC_Spawn
    TRIGGER_OTHER = 1;
    TRIGGER_ONCE = 1;
}

// 122993 obj_Power
INSTANCE_CREATE(rm_CMar_2, 6208)
{
    ds_queue_enqueue(target, 122996); // obj_objective_guard_post_non_phy
}

// 122994 obj_Power
INSTANCE_CREATE(rm_CMar_2, 6209)
{
    ds_queue_enqueue(target, 122995); // obj_objective_guard_post_non_phy
}

// 123118 obj_pf_tweaker
INSTANCE_CREATE(rm_CMar_2, 6210) { CAN_DELETE = 0; }

// 123119 obj_pf_tweaker
INSTANCE_CREATE(rm_CMar_2, 6211) { CAN_DELETE = 0; }
