// rm_Cer_6_c, the Ceres mission of the three power vaults, each closing its door and advancing the tip,
// with a hacking base, drills that start burst spawners and six pulsed spawners.
#include "game/kit/Kit.h"

// Sets the stage up and links three power vaults, a hacking base and two groups of spawners
// through target queues. Each vault acts on its own door and on a second id. Six spawners are fed
// by pulses placed ready to run, while two burst spawners wait behind a zone, a drill and a pulse
// that starts off. The id order of pulses and spawners does not always match, so trace a link by
// its number.
VARIABLES(AM_OBJ, AM_ON, FACE_LEFT, PLAYER_TRIGGER, SPAWN_BURST, START_CLOSED, START_ON, am_objective, crate_num,
          last_room, nearest_objective_id, objective_controller, offset_y, radar_div, radar_image, skin,
          spawn_limit, spawn_obj, stage_num, start_slot, target, tip_file, tip_num, velocity_Limit, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(rm_Cer_6_c)
{
    show_debug_message("Starting level: " + room_get_name(room));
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
    of(obj_ControlPanel)[radar_image] = spr_Radar_E2M6c;
    of(obj_ControlPanel)[radar_div] = 21.333333333;
    of(obj_ControlPanel)[offset_y] = -2;
    // Assigned first because the user event on the next line runs immediately and should find the
    // new name.
    of(obj_Objective_Controller)[tip_file] = "obj_tip_Cer_11";
    WITH(obj_Objective_Controller) { event_user(3); }
}

// 109369 obj_Piston_Door
INSTANCE_CREATE(rm_Cer_6_c, 4283) { START_CLOSED = 0; }

// 109370 obj_Piston_Door
INSTANCE_CREATE(rm_Cer_6_c, 4284) { START_CLOSED = 0; }

// 109371 obj_Piston_Door
INSTANCE_CREATE(rm_Cer_6_c, 4285) { START_CLOSED = 0; }

// 109373 obj_Lever_Base
INSTANCE_CREATE(rm_Cer_6_c, 4286) { START_ON = 1; }

// 109374 obj_Power_dispenser
INSTANCE_CREATE(rm_Cer_6_c, 4287)
{
    // The dispenser is marked through am_objective, the vaults through AM_OBJ; these are separate
    // variables.
    AM_ON = 1;
    am_objective = 1;
}

// 109380 obj_Resource_Crate_Silver
INSTANCE_CREATE(rm_Cer_6_c, 4288) { crate_num = 27; }

// 109385 obj_Hack_Base
INSTANCE_CREATE(rm_Cer_6_c, 4289) { ds_queue_enqueue(target, 109384); }

// 109386 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_6_c, 4290)
{
    // This trigger and 109387 act on the same id, 109372, one to switch it on and one to switch it
    // off.
    ds_queue_enqueue(target, 109372);
    // Cleared on both halves of the on/off pair, so keep the two settings alike.
    PLAYER_TRIGGER = 0;
}

// 109387 obj_Trigger_Off
INSTANCE_CREATE(rm_Cer_6_c, 4291)
{
    ds_queue_enqueue(target, 109372);
    PLAYER_TRIGGER = 0;
}

// 109464 obj_Resource_Crate_Silver
INSTANCE_CREATE(rm_Cer_6_c, 4292) { crate_num = 328; }

// 109466 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_6_c, 4293)
{
    // Fed by pulse 109472. These six spawners have a limit of 1 but start slots two apart (0, 2,
    // 4, 6, 8, 10), leaving one spare number after each.
    spawn_limit = 1;
    start_slot = 0;
    spawn_obj = obj_Ai_New_Pod;
}

// 109467 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_6_c, 4294)
{
    spawn_limit = 1;
    start_slot = 2;
    spawn_obj = obj_Ai_New_Watcher;
}

// 109468 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_6_c, 4295)
{
    // Fed by 109475, not 109474: the pulses of this spawner and the next are crossed.
    spawn_limit = 1;
    start_slot = 6;
    spawn_obj = obj_Ai_New_Melee;
}

// 109469 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_6_c, 4296)
{
    // Fed by 109474.
    spawn_limit = 1;
    start_slot = 4;
    spawn_obj = obj_Ai_New_Pod;
}

// 109470 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_6_c, 4297)
{
    spawn_limit = 1;
    start_slot = 8;
    spawn_obj = obj_Ai_New_Scout;
}

// 109471 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_6_c, 4298)
{
    spawn_limit = 1;
    start_slot = 10;
    spawn_obj = obj_Ai_New_Pod;
}

// 109472 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_6_c, 4299) { ds_queue_enqueue(target, 109466); }

// 109473 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_6_c, 4300) { ds_queue_enqueue(target, 109467); }

// 109474 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_6_c, 4301) { ds_queue_enqueue(target, 109469); }

// 109475 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_6_c, 4302) { ds_queue_enqueue(target, 109468); }

// 109476 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_6_c, 4303) { ds_queue_enqueue(target, 109470); }

// 109477 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_6_c, 4304) { ds_queue_enqueue(target, 109471); }

// 109511 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_6_c, 4305)
{
    // End of the chain 109513, 109519, 109516, 109511. A limit of 2 from slot 12 gives 12-13, just
    // below the other burst spawner at 14.
    spawn_limit = 2;
    start_slot = 12;
    spawn_obj = obj_Ai_New_Pod;
    SPAWN_BURST = 1;
}

// 109512 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_6_c, 4306)
{
    // End of the chain 109514, 109520, 109515, 109512.
    spawn_limit = 2;
    start_slot = 14;
    spawn_obj = obj_Ai_New_Pod;
    SPAWN_BURST = 1;
}

// 109513 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_6_c, 4307) { ds_queue_enqueue(target, 109519); }

// 109514 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_6_c, 4308)
{
    ds_queue_enqueue(target, 109520);
    // The same zone also trips tip trigger 109523, which sets tip_num to 1, so the tip changes as
    // the drill starts.
    ds_queue_enqueue(target, 109523);
}

// 109515 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_6_c, 4309)
{
    // Off until drill 109520 acts on it; left on, the spawner would not wait for the drill.
    AM_ON = 0;
    ds_queue_enqueue(target, 109512);
}

// 109516 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_6_c, 4310)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 109511);
}

// 109519 obj_Drill_Spawn_Left
INSTANCE_CREATE(rm_Cer_6_c, 4311)
{
    ds_queue_enqueue(target, 109516);
    // Drill 109520 sets a skin and no facing; this one sets a facing and keeps the default skin.
    FACE_LEFT = 1;
}

// 109520 obj_Drill_Spawner_Vert
INSTANCE_CREATE(rm_Cer_6_c, 4312)
{
    skin = "Stone3";
    ds_queue_enqueue(target, 109515);
}

// 109523 obj_Tip_Trigger
INSTANCE_CREATE(rm_Cer_6_c, 4313) { tip_num = 1; }

// 109533 obj_Resource_Crate_Gold
INSTANCE_CREATE(rm_Cer_6_c, 4314) { crate_num = 28; }

// 109536 obj_Power_Vault
INSTANCE_CREATE(rm_Cer_6_c, 4315)
{
    // Vaults and doors are not paired in id order: 109536 has 109371, 109537 has 109369 and 109538
    // has 109370. The second ids do run in order, 109524 to 109526.
    ds_queue_enqueue(target, 109371);
    ds_queue_enqueue(target, 109524);
    AM_OBJ = 1;
}

// 109537 obj_Power_Vault
INSTANCE_CREATE(rm_Cer_6_c, 4316)
{
    ds_queue_enqueue(target, 109369);
    ds_queue_enqueue(target, 109525);
    AM_OBJ = 1;
}

// 109538 obj_Power_Vault
INSTANCE_CREATE(rm_Cer_6_c, 4317)
{
    ds_queue_enqueue(target, 109370);
    ds_queue_enqueue(target, 109526);
    AM_OBJ = 1;
}
