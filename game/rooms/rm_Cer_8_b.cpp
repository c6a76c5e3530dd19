// rm_Cer_8_b, the storage-facility raid: the room code that sets the mission up, and the placed instances'
// creation codes (the hack bases and databank, the landing objective, the power vault and the unpowered
// power source with their doors, pulses, drills and spawners, spawn-point triggers, grinders, a saw,
// path-finding marks, crates and the ship spotter).
#include "game/kit/Kit.h"

VARIABLES(AI_TRIGGER, AM_OBJ, AM_ON, CAN_DELETE, CAN_DROP, FACE_LEFT, HAS_CHIP, HAS_POWER, OBJ_IS_PRIMARY,
          SPAWN_BURST, am_objective, crate_num, last_room, my_speed, nearest_objective_id, objective_controller,
          offset_y, radar_div, radar_image, ship_num, skin, spawn_limit, spawn_obj, stage_num, start_slot, target,
          tip_file, velocity_Limit, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(rm_Cer_8_b)
{
    show_debug_message("Starting level Ceres 8b");
    setup_Level();
    set_Ceres_Particles();
    global.nearest_objective_id = -4;
    of(obj_ControlPanel)[stage_num] = 2;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_ControlPanel)[radar_image] = spr_Radar_E2M8b;
    of(obj_ControlPanel)[radar_div] = 21.333333333;
    of(obj_ControlPanel)[offset_y] = -2;
    of(obj_Objective_Controller)[tip_file] = "obj_tip_Cer_12";
    WITH(obj_Objective_Controller) { event_user(3); }
}

// The databank raid and the landing objective.
INSTANCE_CREATE(rm_Cer_8_b, 5660)
{
    ds_queue_enqueue(target, 118520);
    ds_queue_enqueue(target, 118713);
    am_objective = 1;
}

INSTANCE_CREATE(rm_Cer_8_b, 5659)
{
    am_objective = 1;
    HAS_CHIP = 1;
    OBJ_IS_PRIMARY = 1;
}

INSTANCE_CREATE(rm_Cer_8_b, 5658) { CAN_DROP = 0; }
INSTANCE_CREATE(rm_Cer_8_b, 5666) { AM_OBJ = 1; }
INSTANCE_CREATE(rm_Cer_8_b, 5674) { CAN_DROP = 0; }

// Power and doors.
INSTANCE_CREATE(rm_Cer_8_b, 5663) { AM_ON = 1; }

INSTANCE_CREATE(rm_Cer_8_b, 5673)
{
    ds_queue_enqueue(target, 118566);
    ds_queue_enqueue(target, 118666);
}

INSTANCE_CREATE(rm_Cer_8_b, 5667)
{
    ds_queue_enqueue(target, 118545);
    ds_queue_enqueue(target, 118537);
    ds_queue_enqueue(target, 118715);
}

INSTANCE_CREATE(rm_Cer_8_b, 5665)
{
    ds_queue_enqueue(target, 118567);
    HAS_POWER = 0;
}

INSTANCE_CREATE(rm_Cer_8_b, 5668) { ds_queue_enqueue(target, 118542); }
INSTANCE_CREATE(rm_Cer_8_b, 5669) { ds_queue_enqueue(target, 118574); }

// Pulses, the drills and their zones; only the ship fires zone 118699.
INSTANCE_CREATE(rm_Cer_8_b, 5684) { ds_queue_enqueue(target, 118656); }

INSTANCE_CREATE(rm_Cer_8_b, 5685)
{
    ds_queue_enqueue(target, 118654);
    AM_ON = 0;
}

INSTANCE_CREATE(rm_Cer_8_b, 5686) { ds_queue_enqueue(target, 118653); }
INSTANCE_CREATE(rm_Cer_8_b, 5687) { ds_queue_enqueue(target, 118663); }
INSTANCE_CREATE(rm_Cer_8_b, 5688) { ds_queue_enqueue(target, 118655); }
INSTANCE_CREATE(rm_Cer_8_b, 5691) { ds_queue_enqueue(target, 118693); }

INSTANCE_CREATE(rm_Cer_8_b, 5689)
{
    skin = "Deep4";
    FACE_LEFT = 1;
    ds_queue_enqueue(target, 118700);
}

INSTANCE_CREATE(rm_Cer_8_b, 5693)
{
    ds_queue_enqueue(target, 118702);
    AM_ON = 0;
}

INSTANCE_CREATE(rm_Cer_8_b, 5692)
{
    ds_queue_enqueue(target, 118694);
    AI_TRIGGER = 0;
}

INSTANCE_CREATE(rm_Cer_8_b, 5690)
{
    skin = "Deep3";
    ds_queue_enqueue(target, 118701);
}

INSTANCE_CREATE(rm_Cer_8_b, 5694)
{
    ds_queue_enqueue(target, 118703);
    AM_ON = 0;
}

// The mover spawners: 0 pods, 8 melee units.
INSTANCE_CREATE(rm_Cer_8_b, 5676)
{
    spawn_limit = 1;
    start_slot = 4;
    spawn_obj = 8;
}

INSTANCE_CREATE(rm_Cer_8_b, 5677)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 0;
}

INSTANCE_CREATE(rm_Cer_8_b, 5678)
{
    spawn_limit = 1;
    start_slot = 6;
    spawn_obj = 8;
}

INSTANCE_CREATE(rm_Cer_8_b, 5679)
{
    spawn_limit = 1;
    start_slot = 0;
    spawn_obj = 0;
}

INSTANCE_CREATE(rm_Cer_8_b, 5682)
{
    spawn_limit = 2;
    start_slot = 10;
    spawn_obj = 0;
}

INSTANCE_CREATE(rm_Cer_8_b, 5695)
{
    spawn_limit = 1;
    start_slot = 0;
    spawn_obj = 0;
    SPAWN_BURST = 1;
}

INSTANCE_CREATE(rm_Cer_8_b, 5696)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 0;
    SPAWN_BURST = 1;
}

// The triggers that move the respawn point to 118518, the grinders, the saw, path-finding marks, crates and
// the ship spotter.
INSTANCE_CREATE(rm_Cer_8_b, 5664) { ds_queue_enqueue(target, 118518); }
INSTANCE_CREATE(rm_Cer_8_b, 5675) { ds_queue_enqueue(target, 118518); }
INSTANCE_CREATE(rm_Cer_8_b, 5661) { my_speed = 4; }
INSTANCE_CREATE(rm_Cer_8_b, 5662) { my_speed = 5; }
INSTANCE_CREATE(rm_Cer_8_b, 5670) { FACE_LEFT = 0; }
INSTANCE_CREATE(rm_Cer_8_b, 5672) { CAN_DELETE = 0; }
INSTANCE_CREATE(rm_Cer_8_b, 5680) { CAN_DELETE = 0; }
INSTANCE_CREATE(rm_Cer_8_b, 5681) { CAN_DELETE = 0; }
INSTANCE_CREATE(rm_Cer_8_b, 5683) { CAN_DELETE = 0; }
INSTANCE_CREATE(rm_Cer_8_b, 5697) { CAN_DELETE = 0; }
INSTANCE_CREATE(rm_Cer_8_b, 5671) { crate_num = 18; }
INSTANCE_CREATE(rm_Cer_8_b, 5698) { crate_num = 318; }
INSTANCE_CREATE(rm_Cer_8_b, 5699) { ship_num = 17; }
