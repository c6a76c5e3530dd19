// rm_Cer_8_a, the shipyard data raid: the room code that sets the mission up, and the placed instances'
// creation codes (the hack bases, databank and chip store, doors and the unpowered power source, piston
// timers, pulses, the drill and spawners, spawn points, wheels and crates).
#include "game/kit/Kit.h"

VARIABLES(AM_OBJ, AM_ON, CAN_DELETE, CAN_DROP, HAS_CHIP, HAS_POWER, OBJ_IS_PRIMARY, SPAWN_BURST, START_SPAWN,
          am_objective, crate_num, last_room, obj_target, objective_controller, offset_y, radar_div, radar_image,
          skin, spawn_limit, spawn_obj, spin_speed, stage_num, start_slot, target, tip_file, trigger_time_off,
          trigger_time_on, velocity_Limit, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(rm_Cer_8_a)
{
    show_debug_message("Starting level Ceres 8a");
    setup_Level();
    set_Ceres_Particles();
    of(obj_ControlPanel)[stage_num] = 1;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_ControlPanel)[radar_image] = spr_Radar_E2M8a;
    of(obj_ControlPanel)[radar_div] = 21.333333333;
    of(obj_ControlPanel)[offset_y] = -2;
    of(obj_Objective_Controller)[tip_file] = "obj_tip_Cer_13";
    WITH(obj_Objective_Controller) { event_user(3); }
}

// The data raid: the hack base opens the databank, whose chip goes to the chip store.
INSTANCE_CREATE(rm_Cer_8_a, 5636)
{
    ds_queue_enqueue(target, 118250);
    ds_queue_enqueue(target, 118372);
    am_objective = 1;
    obj_target = 118250;
}

INSTANCE_CREATE(rm_Cer_8_a, 5637)
{
    am_objective = 1;
    HAS_CHIP = 1;
    OBJ_IS_PRIMARY = 1;
}

INSTANCE_CREATE(rm_Cer_8_a, 5635)
{
    ds_queue_enqueue(target, 118247);
    AM_OBJ = 1;
}

// Doors, the power-unit dispenser and the defenders.
INSTANCE_CREATE(rm_Cer_8_a, 5625) { ds_queue_enqueue(target, 118236); }

INSTANCE_CREATE(rm_Cer_8_a, 5627)
{
    ds_queue_enqueue(target, 118230);
    ds_queue_enqueue(target, 118237);
    ds_queue_enqueue(target, 118421);
}

INSTANCE_CREATE(rm_Cer_8_a, 5626) { AM_ON = 0; }
INSTANCE_CREATE(rm_Cer_8_a, 5629) {}

INSTANCE_CREATE(rm_Cer_8_a, 5628)
{
    ds_queue_enqueue(target, 118238);
    HAS_POWER = 0;
}

INSTANCE_CREATE(rm_Cer_8_a, 5630) { ds_queue_enqueue(target, 118235); }

// Piston timers: three seconds each way for the first two; the inverter drives the other pair.
INSTANCE_CREATE(rm_Cer_8_a, 5631)
{
    ds_queue_enqueue(target, 118207);
    ds_queue_enqueue(target, 118208);
    trigger_time_on = room_speed * 3;
    trigger_time_off = trigger_time_on;
}

INSTANCE_CREATE(rm_Cer_8_a, 5632)
{
    ds_queue_enqueue(target, 118209);
    ds_queue_enqueue(target, 118212);
    ds_queue_enqueue(target, 118243);
    trigger_time_on = room_speed * 3;
    trigger_time_off = trigger_time_on;
}

INSTANCE_CREATE(rm_Cer_8_a, 5633)
{
    ds_queue_enqueue(target, 118210);
    ds_queue_enqueue(target, 118211);
}

INSTANCE_CREATE(rm_Cer_8_a, 5651) { ds_queue_enqueue(target, 118231); }

// Pulses, the drill and its zone.
INSTANCE_CREATE(rm_Cer_8_a, 5642) { ds_queue_enqueue(target, 118319); }
INSTANCE_CREATE(rm_Cer_8_a, 5643) { ds_queue_enqueue(target, 118320); }
INSTANCE_CREATE(rm_Cer_8_a, 5644) { ds_queue_enqueue(target, 118321); }
INSTANCE_CREATE(rm_Cer_8_a, 5645) { ds_queue_enqueue(target, 118318); }
INSTANCE_CREATE(rm_Cer_8_a, 5649) { ds_queue_enqueue(target, 118363); }

INSTANCE_CREATE(rm_Cer_8_a, 5646)
{
    skin = "Crystal4";
    ds_queue_enqueue(target, 118366);
}

INSTANCE_CREATE(rm_Cer_8_a, 5648)
{
    ds_queue_enqueue(target, 118365);
    AM_ON = 0;
}

// The mover spawners: 0 pods, 5 scouts, 7 watchers, 8 melee units.
INSTANCE_CREATE(rm_Cer_8_a, 5638)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 0;
}

INSTANCE_CREATE(rm_Cer_8_a, 5639)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 7;
}

INSTANCE_CREATE(rm_Cer_8_a, 5640)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 8;
}

INSTANCE_CREATE(rm_Cer_8_a, 5641)
{
    spawn_limit = 2;
    start_slot = 7;
    spawn_obj = 5;
}

INSTANCE_CREATE(rm_Cer_8_a, 5647)
{
    spawn_limit = 2;
    start_slot = 0;
    SPAWN_BURST = 1;
    spawn_obj = 0;
}

// Spawn points: the ship starts at 118414; trigger 118409 moves the respawn point to 118413.
INSTANCE_CREATE(rm_Cer_8_a, 5655) { START_SPAWN = 1; }
INSTANCE_CREATE(rm_Cer_8_a, 5654) { START_SPAWN = 0; }
INSTANCE_CREATE(rm_Cer_8_a, 5653) { ds_queue_enqueue(target, 118413); }
INSTANCE_CREATE(rm_Cer_8_a, 5652) { CAN_DROP = 0; }

// A path-finding mark, the large wheels and the crates.
INSTANCE_CREATE(rm_Cer_8_a, 5650) { CAN_DELETE = 0; }
INSTANCE_CREATE(rm_Cer_8_a, 5623) { spin_speed = 1.2; }
INSTANCE_CREATE(rm_Cer_8_a, 5624) { spin_speed = 1.2; }
INSTANCE_CREATE(rm_Cer_8_a, 5656) { crate_num = 17; }
INSTANCE_CREATE(rm_Cer_8_a, 5634) { crate_num = 317; }
