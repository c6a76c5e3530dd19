// rm_Cer_10_a, the assault on the miners' central core ("Ceres 10a"): the room code that sets the stage up,
// and the placed instances' creation codes, each the settings of one instance in the order it makes them
// (the core reactors and their inverters that open doors, drop the shields and stop two spawners, the power
// vaults, the dispensers that switch turret groups off, the pistons on a tick-tock, spawners set by the
// defence level and their pulse triggers, wheels and crates).
#include "game/kit/Kit.h"

VARIABLES(AM_OBJ, AM_ON, HAS_POWER, UNIQUE, crate_num, last_room, nearest_objective_id, objective_controller,
          skin, spawn_limit, spawn_obj, spin_speed, stage_num, start_slot, target, time_Limit, velocity_Limit,
          victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level, setup_def_basic, setup_def_heavy, setup_def_melee, setup_def_watcher);

ROOM_CREATE(rm_Cer_10_a)
{
    show_debug_message("Starting level Ceres 10a");
    setup_Level();
    set_Ceres_Particles();
    global.nearest_objective_id = -4;
    of(obj_ControlPanel)[stage_num] = 1;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_Objective_Controller)[time_Limit] = 7000;
}

INSTANCE_CREATE(rm_Cer_10_a, 5810) { ds_queue_enqueue(target, 119934); }
INSTANCE_CREATE(rm_Cer_10_a, 5811) { ds_queue_enqueue(target, 119935); }
INSTANCE_CREATE(rm_Cer_10_a, 5812) { skin = "miner_boss"; }
INSTANCE_CREATE(rm_Cer_10_a, 5813) { skin = "miner_boss"; }

INSTANCE_CREATE(rm_Cer_10_a, 5814)
{
    AM_ON = 1;
    ds_queue_enqueue(target, 119792);
    ds_queue_enqueue(target, 119793);
    ds_queue_enqueue(target, 119795);
}

INSTANCE_CREATE(rm_Cer_10_a, 5815)
{
    AM_ON = 1;
    ds_queue_enqueue(target, 119796);
    ds_queue_enqueue(target, 119797);
    ds_queue_enqueue(target, 119798);
}

INSTANCE_CREATE(rm_Cer_10_a, 5816)
{
    ds_queue_enqueue(target, 119682);
    AM_OBJ = 0;
}

INSTANCE_CREATE(rm_Cer_10_a, 5817)
{
    ds_queue_enqueue(target, 119683);
    HAS_POWER = 0;
}

INSTANCE_CREATE(rm_Cer_10_a, 5818) { ds_queue_enqueue(target, 119675); }
INSTANCE_CREATE(rm_Cer_10_a, 5819) { ds_queue_enqueue(target, 119676); }
INSTANCE_CREATE(rm_Cer_10_a, 5820) { AM_ON = 0; }
INSTANCE_CREATE(rm_Cer_10_a, 5821) { AM_ON = 1; }
INSTANCE_CREATE(rm_Cer_10_a, 5822) { AM_ON = 1; }
INSTANCE_CREATE(rm_Cer_10_a, 5823) {}
INSTANCE_CREATE(rm_Cer_10_a, 5824) {}
INSTANCE_CREATE(rm_Cer_10_a, 5825) { AM_ON = 0; }
INSTANCE_CREATE(rm_Cer_10_a, 5826) { spin_speed = -4; }

INSTANCE_CREATE(rm_Cer_10_a, 5827)
{
    ds_queue_enqueue(target, 119840);
    ds_queue_enqueue(target, 119842);
}

INSTANCE_CREATE(rm_Cer_10_a, 5828) { ds_queue_enqueue(target, 119839); }
INSTANCE_CREATE(rm_Cer_10_a, 5829) { spin_speed = -4; }

INSTANCE_CREATE(rm_Cer_10_a, 5830)
{
    crate_num = 21;
    UNIQUE = 0;
}

INSTANCE_CREATE(rm_Cer_10_a, 5831) { ds_queue_enqueue(target, 119781); }
INSTANCE_CREATE(rm_Cer_10_a, 5832) { ds_queue_enqueue(target, 119782); }

INSTANCE_CREATE(rm_Cer_10_a, 5833)
{
    ds_queue_enqueue(target, 119673);
    ds_queue_enqueue(target, 119814);
    ds_queue_enqueue(target, 119815);
    ds_queue_enqueue(target, 119816);
    ds_queue_enqueue(target, 119944);
}

INSTANCE_CREATE(rm_Cer_10_a, 5834)
{
    ds_queue_enqueue(target, 119674);
    ds_queue_enqueue(target, 119817);
    ds_queue_enqueue(target, 119818);
    ds_queue_enqueue(target, 119819);
    ds_queue_enqueue(target, 119945);
}

INSTANCE_CREATE(rm_Cer_10_a, 5835)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 0;
    setup_def_heavy();
}

INSTANCE_CREATE(rm_Cer_10_a, 5836)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 0;
    setup_def_watcher();
}

INSTANCE_CREATE(rm_Cer_10_a, 5837)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 0;
    setup_def_melee();
}

INSTANCE_CREATE(rm_Cer_10_a, 5838)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 0;
    setup_def_basic();
}

INSTANCE_CREATE(rm_Cer_10_a, 5839) { ds_queue_enqueue(target, 119937); }
INSTANCE_CREATE(rm_Cer_10_a, 5840) { ds_queue_enqueue(target, 119936); }
INSTANCE_CREATE(rm_Cer_10_a, 5841) { ds_queue_enqueue(target, 119940); }
INSTANCE_CREATE(rm_Cer_10_a, 5842) { ds_queue_enqueue(target, 119941); }

INSTANCE_CREATE(rm_Cer_10_a, 5843)
{
    crate_num = 321;
    UNIQUE = 0;
}

