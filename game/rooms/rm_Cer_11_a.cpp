// rm_Cer_11_a, the assault on the miners' observation network of Ceres region 6: the room code that sets
// the stage up, and the placed instances' creation codes (observation posts, power sources and doors, the
// power vault, piston timers behind inverters, the respawn move, pulse-driven spawners, a drill ambush and
// the crates).
#include "game/kit/Kit.h"

VARIABLES(AM_OBJ, AM_ON, HAS_POWER, HAS_URANIUM, SPAWN_BURST, crate_num, last_room, objective_controller,
          radar_div, radar_image, skin, spawn_limit, spawn_obj, stage_num, start_slot, target, tip_file,
          velocity_Limit, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(rm_Cer_11_a)
{
    show_debug_message("Starting level Ceres 11a");
    setup_Level();
    set_Ceres_Particles();
    of(obj_ControlPanel)[stage_num] = 1;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_ControlPanel)[radar_image] = 847;
    of(obj_ControlPanel)[radar_div] = 21.33333;
    of(obj_Objective_Controller)[tip_file] = "obj_tip_Cer_6";
    WITH(obj_Objective_Controller) { event_user(3); }
}

// Power, doors and objectives.
INSTANCE_CREATE(rm_Cer_11_a, 5079) { ds_queue_enqueue(target, 114820); }

INSTANCE_CREATE(rm_Cer_11_a, 5080)
{
    ds_queue_enqueue(target, 114868);
    HAS_POWER = 0;
}

INSTANCE_CREATE(rm_Cer_11_a, 5081)
{
    AM_ON = 1;
    HAS_URANIUM = 1;
}

INSTANCE_CREATE(rm_Cer_11_a, 5096) { ds_queue_enqueue(target, 114822); }

INSTANCE_CREATE(rm_Cer_11_a, 5109)
{
    ds_queue_enqueue(target, 114824);
    ds_queue_enqueue(target, 114931);
    ds_queue_enqueue(target, 114947);
}

INSTANCE_CREATE(rm_Cer_11_a, 5089) { ds_queue_enqueue(target, 114768); }

INSTANCE_CREATE(rm_Cer_11_a, 5091)
{
    AM_OBJ = 1;
    ds_queue_enqueue(target, 114829);
}

INSTANCE_CREATE(rm_Cer_11_a, 5092) { AM_OBJ = 1; }
INSTANCE_CREATE(rm_Cer_11_a, 5093) { AM_OBJ = 1; }

// Touching the off trigger moves the respawn point to (2182, 1759) through the inverter.
INSTANCE_CREATE(rm_Cer_11_a, 5082) { ds_queue_enqueue(target, 114827); }
INSTANCE_CREATE(rm_Cer_11_a, 5090) { ds_queue_enqueue(target, 114628); }

// The piston timers: each drives one group directly and the other through an inverter.
INSTANCE_CREATE(rm_Cer_11_a, 5083)
{
    ds_queue_enqueue(target, 114750);
    ds_queue_enqueue(target, 114817);
}

INSTANCE_CREATE(rm_Cer_11_a, 5086) { ds_queue_enqueue(target, 114749); }

INSTANCE_CREATE(rm_Cer_11_a, 5084)
{
    ds_queue_enqueue(target, 114816);
    ds_queue_enqueue(target, 114753);
    ds_queue_enqueue(target, 114754);
}

INSTANCE_CREATE(rm_Cer_11_a, 5085)
{
    ds_queue_enqueue(target, 114751);
    ds_queue_enqueue(target, 114752);
}

INSTANCE_CREATE(rm_Cer_11_a, 5088)
{
    ds_queue_enqueue(target, 114767);
    ds_queue_enqueue(target, 114818);
}

INSTANCE_CREATE(rm_Cer_11_a, 5087) { ds_queue_enqueue(target, 114766); }

// The mover spawners.
INSTANCE_CREATE(rm_Cer_11_a, 5097)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 0;
}

INSTANCE_CREATE(rm_Cer_11_a, 5098)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = 0;
}

INSTANCE_CREATE(rm_Cer_11_a, 5099)
{
    spawn_limit = 1;
    start_slot = 2;
    spawn_obj = 5;
}

INSTANCE_CREATE(rm_Cer_11_a, 5100)
{
    spawn_limit = 1;
    start_slot = 4;
    spawn_obj = 2;
}

INSTANCE_CREATE(rm_Cer_11_a, 5101)
{
    spawn_limit = 2;
    start_slot = 10;
    spawn_obj = 8;
}

INSTANCE_CREATE(rm_Cer_11_a, 5102)
{
    spawn_limit = 2;
    start_slot = 12;
    spawn_obj = 7;
}

INSTANCE_CREATE(rm_Cer_11_a, 5110)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 0;
}

INSTANCE_CREATE(rm_Cer_11_a, 5114)
{
    spawn_limit = 2;
    start_slot = 0;
    SPAWN_BURST = 1;
    spawn_obj = 0;
}

// The pulse triggers: five run from the start, the vault's two and the drill's one wait for an off signal.
INSTANCE_CREATE(rm_Cer_11_a, 5103) { ds_queue_enqueue(target, 114869); }
INSTANCE_CREATE(rm_Cer_11_a, 5108) { ds_queue_enqueue(target, 114870); }
INSTANCE_CREATE(rm_Cer_11_a, 5104) { ds_queue_enqueue(target, 114871); }
INSTANCE_CREATE(rm_Cer_11_a, 5105) { ds_queue_enqueue(target, 114876); }
INSTANCE_CREATE(rm_Cer_11_a, 5107) { ds_queue_enqueue(target, 114877); }

INSTANCE_CREATE(rm_Cer_11_a, 5106)
{
    ds_queue_enqueue(target, 114900);
    AM_ON = 0;
}

INSTANCE_CREATE(rm_Cer_11_a, 5111)
{
    ds_queue_enqueue(target, 114946);
    AM_ON = 0;
}

INSTANCE_CREATE(rm_Cer_11_a, 5115)
{
    ds_queue_enqueue(target, 114952);
    AM_ON = 0;
}

// The drill ambush.
INSTANCE_CREATE(rm_Cer_11_a, 5112)
{
    skin = "Stone1";
    ds_queue_enqueue(target, 114953);
}

INSTANCE_CREATE(rm_Cer_11_a, 5113) { ds_queue_enqueue(target, 114949); }

// The crates: the silver one at (2868, 2145) and the gold one share a number.
INSTANCE_CREATE(rm_Cer_11_a, 5094) { crate_num = 7; }
INSTANCE_CREATE(rm_Cer_11_a, 5095) { crate_num = 307; }
INSTANCE_CREATE(rm_Cer_11_a, 5116) { crate_num = 7; }
