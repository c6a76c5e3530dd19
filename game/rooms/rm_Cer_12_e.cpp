// rm_Cer_12_e, the Ceres mission of the reactor and the powered drills: the reactor passes its signals to
// three barriers, an unpowered node keeps a door, pulsed spawners and a drill chain.
#include "game/kit/Kit.h"

// Prepares the reactor mission, with the shared controllers set in the room code and placed
// objects adjusted in the instance blocks. Target queues carry the signals: the reactor feeds
// three barriers, a power node feeds one object, and each spawner has a pulse that names it. Five
// spawners are pulsed directly, while the sixth sits at the end of a chain of trigger, vertical
// drill and pulse. Objective flags are on the two powered drills and the uranium dispenser, not on
// the reactor.
VARIABLES(AM_OBJ, AM_ON, FACE_LEFT, HAS_POWER, OBJ_IS_PRIMARY, SPAWN_BURST, am_objective, crate_num, face_dir,
          last_room, nearest_objective_id, objective_controller, offset_x, radar_div, radar_image, skin,
          spawn_limit, spawn_obj, stage_num, start_slot, target, tip_file, velocity_Limit, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(rm_Cer_12_e)
{
    show_debug_message("Starting level: " + room_get_name(room));
    setup_Level();
    set_Ceres_Particles();
    // noone (-4) drops any nearest objective set before this room.
    global.nearest_objective_id = -4;
    of(obj_ControlPanel)[stage_num] = 1;
    // Scope matters here: both flags are fields of the controller and not of the room.
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_ControlPanel)[radar_image] = spr_Radar_E2M12e;
    of(obj_ControlPanel)[radar_div] = 25;
    of(obj_ControlPanel)[offset_x] = 9;
    // Set before the user event so that the event finds this room's tip name.
    of(obj_Objective_Controller)[tip_file] = "obj_tip_Cer_22";
    WITH(obj_Objective_Controller) { event_user(3); }
}

// 111219 obj_Shield_Barrier
INSTANCE_CREATE(rm_Cer_12_e, 4496) { face_dir = 90; }

// 111220 obj_Shield_Barrier
INSTANCE_CREATE(rm_Cer_12_e, 4497) { face_dir = 90; }

// 111221 obj_Shield_Barrier
INSTANCE_CREATE(rm_Cer_12_e, 4498) { face_dir = 90; }

// 111222 obj_Powered_Drill
INSTANCE_CREATE(rm_Cer_12_e, 4499) { AM_OBJ = 1; }

// 111223 obj_Powered_Drill
INSTANCE_CREATE(rm_Cer_12_e, 4500) { AM_OBJ = 1; }

// 111224 obj_Power_dispenser
INSTANCE_CREATE(rm_Cer_12_e, 4501) { AM_ON = 1; }

// 111225 obj_Objective_Reactor
INSTANCE_CREATE(rm_Cer_12_e, 4502)
{
    // All three barriers hang on this one queue. A further barrier needs its id added here as well
    // as its own face_dir; the existing three use 90.
    ds_queue_enqueue(target, 111221);
    ds_queue_enqueue(target, 111220);
    ds_queue_enqueue(target, 111219);
}

// 111227 obj_Resource_Crate_Gold
INSTANCE_CREATE(rm_Cer_12_e, 4503) { crate_num = 26; }

// 111239 obj_Objective_Uranium_Dispenser
INSTANCE_CREATE(rm_Cer_12_e, 4504)
{
    // Set up as the primary objective and switched on from the start, so the dispenser does not
    // wait for a signal.
    am_objective = 1;
    OBJ_IS_PRIMARY = 1;
    AM_ON = 1;
}

// 111271 obj_Power
INSTANCE_CREATE(rm_Cer_12_e, 4505)
{
    // Starts without power, so its target 111226 depends on the node being powered during play.
    HAS_POWER = 0;
    ds_queue_enqueue(target, 111226);
}

// 111276 obj_Resource_Crate_Silver
INSTANCE_CREATE(rm_Cer_12_e, 4506) { crate_num = 329; }

// 111292 obj_Robot_Arm
INSTANCE_CREATE(rm_Cer_12_e, 4507) { FACE_LEFT = 0; }

// 111300 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_e, 4508)
{
    // Fed by pulse 111304. The six spawners share out slots 0, 2, 4, 6, 8 and 10 with no repeats.
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = obj_Ai_New_Watcher;
}

// 111301 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_e, 4509)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = obj_Ai_New_Pod;
}

// 111302 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_e, 4510)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = obj_Ai_New_Pod;
}

// 111303 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_e, 4511)
{
    // Skips from slot 4 to 8 because slot 6 belongs to 111314 further down.
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = obj_Ai_New_Melee;
}

// 111304 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_e, 4512) { ds_queue_enqueue(target, 111300); }

// 111305 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_e, 4513) { ds_queue_enqueue(target, 111301); }

// 111306 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_e, 4514) { ds_queue_enqueue(target, 111302); }

// 111307 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_e, 4515) { ds_queue_enqueue(target, 111303); }

// 111314 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_e, 4516)
{
    // Fills slot 6, between 111302 and 111303, and is fed by pulse 111315.
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = obj_Ai_New_Pod;
}

// 111315 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_e, 4517) { ds_queue_enqueue(target, 111314); }

// 111343 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_e, 4518)
{
    // The only burst spawner in the room, on the last slot, 10. It is reached through drill 111348
    // and pulse 111346.
    spawn_limit = 2;
    start_slot = 10;
    spawn_obj = obj_Ai_New_Pod_Mk2;
    SPAWN_BURST = 1;
}

// 111345 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_12_e, 4519) { ds_queue_enqueue(target, 111348); }

// 111346 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_e, 4520)
{
    // Held off at the start so that the burst waits for the drill's signal.
    AM_ON = 0;
    ds_queue_enqueue(target, 111343);
}

// 111348 obj_Drill_Spawner_Vert
INSTANCE_CREATE(rm_Cer_12_e, 4521)
{
    // Middle of the chain: trigger 111345 signals this drill, which signals pulse 111346, which
    // signals spawner 111343. A wrong id in one link cuts off everything after it.
    skin = "Stone4";
    ds_queue_enqueue(target, 111346);
}

// 111418 obj_Resource_Crate_Silver
INSTANCE_CREATE(rm_Cer_12_e, 4522) { crate_num = 29; }
