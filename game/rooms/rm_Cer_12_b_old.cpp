// rm_Cer_12_b_old, an older layout of the databank mission that no room change leads to: two hacking bases,
// powered seesaws, toggle triggers on a trap door and six pulsed spawners.
#include "game/kit/Kit.h"

// Builds a databank layout whose room code sets the shared controllers and whose instance blocks
// wire placed objects through queues of ids. It sets no tip file and raises no user event on the
// objective controller, and its spawners leave the pod shield at the object's default. The most
// tangled part is the toggle group: four triggers act on 110298, and an inverter feeds one of them
// from two others. The ids are this room's own, so a queue entry cannot be copied in from another
// room unchanged.
VARIABLES(AM_OBJ, HAS_CHIP, HAS_POWER, OBJ_IS_PRIMARY, PLAYER_TRIGGER, am_objective, crate_num, last_room,
          nearest_objective_id, obj_target, objective_controller, offset_x, radar_div, radar_image, spawn_limit,
          spawn_obj, stage_num, start_slot, target, velocity_Limit, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(rm_Cer_12_b_old)
{
    show_debug_message("Starting level: " + room_get_name(room));
    setup_Level();
    set_Ceres_Particles();
    // noone (-4) clears any nearest objective left from another room.
    global.nearest_objective_id = -4;
    of(obj_ControlPanel)[stage_num] = 1;
    // victory_Check and last_room are set on the controller itself; written outside this block
    // they would not reach it.
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_ControlPanel)[radar_image] = spr_Radar_E2M4a;
    of(obj_ControlPanel)[radar_div] = 25;
    of(obj_ControlPanel)[offset_x] = 9;
}

// 110299 obj_Pivot_Fulcrum
INSTANCE_CREATE(rm_Cer_12_b_old, 4396) { HAS_POWER = 1; }

// 110301 obj_Pivot_Fulcrum
INSTANCE_CREATE(rm_Cer_12_b_old, 4397) { HAS_POWER = 1; }

// 110303 obj_Hack_Base
INSTANCE_CREATE(rm_Cer_12_b_old, 4398) { ds_queue_enqueue(target, 110306); }

// 110304 obj_Objective_Miners_Databank
INSTANCE_CREATE(rm_Cer_12_b_old, 4399)
{
    // Objective flags of the databank, the instance that hacking base 110305 names.
    am_objective = 1;
    HAS_CHIP = 1;
    OBJ_IS_PRIMARY = 1;
}

// 110305 obj_Hack_Base
INSTANCE_CREATE(rm_Cer_12_b_old, 4400)
{
    // The id 110304 appears in the queue and again in obj_target, so both entries have to follow
    // if the databank is replaced.
    ds_queue_enqueue(target, 110304);
    am_objective = 1;
    obj_target = 110304;
}

// 110306 ocj_Objective_Computer
INSTANCE_CREATE(rm_Cer_12_b_old, 4401) { AM_OBJ = 1; }

// 110335 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_12_b_old, 4402)
{
    // This zone and the next have a single target each, 110317 and 110318; 110337 is the one that
    // works two at once.
    ds_queue_enqueue(target, 110317);
    PLAYER_TRIGGER = 0;
}

// 110336 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_12_b_old, 4403)
{
    ds_queue_enqueue(target, 110318);
    PLAYER_TRIGGER = 0;
}

// 110337 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_12_b_old, 4404)
{
    // Two ids in one queue keep 110320 and 110319 moving together from a single signal.
    ds_queue_enqueue(target, 110320);
    ds_queue_enqueue(target, 110319);
    PLAYER_TRIGGER = 0;
}

// 110339 obj_Resource_Crate_Gold
INSTANCE_CREATE(rm_Cer_12_b_old, 4405) { crate_num = 23; }

// 110341 obj_Trigger_Tick_Tock
INSTANCE_CREATE(rm_Cer_12_b_old, 4406)
{
    // Three targets take the clock signal as it is, and 110342 inverts it for 110331 and 110322,
    // which makes two groups in opposite phase.
    ds_queue_enqueue(target, 110333);
    ds_queue_enqueue(target, 110334);
    ds_queue_enqueue(target, 110332);
    ds_queue_enqueue(target, 110342);
}

// 110342 obj_Trigger_Inverter
INSTANCE_CREATE(rm_Cer_12_b_old, 4407)
{
    ds_queue_enqueue(target, 110331);
    ds_queue_enqueue(target, 110322);
}

// 110353 obj_Toggle_Trigger_On
INSTANCE_CREATE(rm_Cer_12_b_old, 4408)
{
    // The simplest of the four toggles: it acts on 110298 alone and does not touch the inverter.
    ds_queue_enqueue(target, 110298);
    PLAYER_TRIGGER = 0;
}

// 110354 obj_Toggle_Trigger_On
INSTANCE_CREATE(rm_Cer_12_b_old, 4409)
{
    // Signals 110298 and also inverter 110357, whose only target is toggle 110356. A change here
    // therefore reaches 110298 directly and may reach it again through that second toggle.
    ds_queue_enqueue(target, 110298);
    ds_queue_enqueue(target, 110357);
    PLAYER_TRIGGER = 0;
}

// 110355 obj_Toggle_Trigger_Off
INSTANCE_CREATE(rm_Cer_12_b_old, 4410)
{
    // Uses the same two targets as 110354, so the inverter hears from both an on and an off
    // toggle.
    ds_queue_enqueue(target, 110298);
    ds_queue_enqueue(target, 110357);
    PLAYER_TRIGGER = 0;
}

// 110356 obj_Toggle_Trigger_Off
INSTANCE_CREATE(rm_Cer_12_b_old, 4411)
{
    // Fed by inverter 110357, and ends at 110298 like the other three. It does not signal the
    // inverter, so the chain has no loop.
    ds_queue_enqueue(target, 110298);
    PLAYER_TRIGGER = 0;
}

// 110357 obj_Trigger_Inverter
INSTANCE_CREATE(rm_Cer_12_b_old, 4412) { ds_queue_enqueue(target, 110356); }

// 110371 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_b_old, 4413)
{
    // Fed by pulse 110441. The six spawners hold slots 0, 2, 4, 6, 8 and 10, one each.
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = obj_Ai_New_Pod;
}

// 110372 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_b_old, 4414)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = obj_Ai_New_Pod;
}

// 110373 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_b_old, 4415)
{
    spawn_limit = 2;
    start_slot = 10;
    spawn_obj = obj_Ai_New_Melee;
}

// 110424 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_b_old, 4416)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = obj_Ai_New_Scout;
}

// 110430 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_b_old, 4417)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = obj_Ai_New_Pod;
}

// 110440 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_b_old, 4418)
{
    // Fed by pulse 110442, although its id is the last of the six; follow the queues and not the
    // numbering when matching pulses to spawners.
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = obj_Ai_New_Shield;
}

// 110441 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_b_old, 4419) { ds_queue_enqueue(target, 110371); }

// 110442 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_b_old, 4420) { ds_queue_enqueue(target, 110440); }

// 110443 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_b_old, 4421) { ds_queue_enqueue(target, 110424); }

// 110444 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_b_old, 4422) { ds_queue_enqueue(target, 110373); }

// 110445 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_b_old, 4423) { ds_queue_enqueue(target, 110372); }

// 110446 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_b_old, 4424) { ds_queue_enqueue(target, 110430); }
