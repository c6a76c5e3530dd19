// rm_Cer_12_a, the Ceres mission of the miners' computer: a hacking base, two vaults and a node that open
// doors through inverters, a Centurion, a trap door and six shielded spawners.
#include "game/kit/Kit.h"

// Sets up one mission room in two layers: the room code fills in shared controllers, and the
// instance blocks override settings of single placed objects. Objects are wired by number: a block
// with a target queue adds the ids of the instances it signals, and the comment above a block
// gives that block's own id. Control runs from triggers, the power node and the vaults, in places
// through an inverter, to the end object. Renumbering an instance therefore means changing each
// queue that names it. Some ids, such as 109642, are targets without a block of their own.
VARIABLES(AM_OBJ, AM_ON, CAN_TRIGGER, HAS_POWER, OBJ_POWER, PLAYER_TRIGGER, POD_SHIELD, START_CLOSED, am_objective,
          crate_num, last_room, nearest_objective_id, objective_controller, offset_x, radar_div, radar_image,
          spawn_limit, spawn_obj, stage_num, start_slot, target, tip_file, velocity_Limit, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(rm_Cer_12_a)
{
    show_debug_message("Starting level: " + room_get_name(room));
    setup_Level();
    set_Ceres_Particles();
    // -4 is GameMaker's noone, so no objective chosen in an earlier room stays behind as the
    // nearest one.
    global.nearest_objective_id = -4;
    of(obj_ControlPanel)[stage_num] = 1;
    // Inside WITH the plain names belong to the controller held in the global, not to the room.
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_ControlPanel)[radar_image] = spr_Radar_E2M12a;
    of(obj_ControlPanel)[radar_div] = 25;
    of(obj_ControlPanel)[offset_x] = 9;
    of(obj_Objective_Controller)[tip_file] = "obj_tip_Cer_17";
    // Runs after tip_file is set, so a handler that reads the name gets this room's value; keep
    // this order.
    WITH(obj_Objective_Controller) { event_user(3); }
}

// 109643 obj_Power_dispenser
INSTANCE_CREATE(rm_Cer_12_a, 4319)
{
    AM_ON = 1;
    am_objective = 1;
}

// 109644 obj_Miner_Centurion
INSTANCE_CREATE(rm_Cer_12_a, 4320) { OBJ_POWER = 0; }

// 109645 obj_Hack_Base
INSTANCE_CREATE(rm_Cer_12_a, 4321) { ds_queue_enqueue(target, 109646); }

// 109646 ocj_Objective_Computer
INSTANCE_CREATE(rm_Cer_12_a, 4322) { AM_OBJ = 1; }

// 109647 obj_Resource_Crate_Silver
INSTANCE_CREATE(rm_Cer_12_a, 4323) { crate_num = 22; }

// 109651 obj_Trap_Door
INSTANCE_CREATE(rm_Cer_12_a, 4324) { START_CLOSED = 0; }

// 109652 obj_Power
INSTANCE_CREATE(rm_Cer_12_a, 4325)
{
    // The node reaches its end object in two hops: inverter 109669 takes the signal and has 109657
    // in its own queue.
    ds_queue_enqueue(target, 109669);
    HAS_POWER = 0;
}

// 109662 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_12_a, 4326) { ds_queue_enqueue(target, 109644); }

// 109663 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_12_a, 4327)
{
    // Forms an on/off pair with 109664 on the same target. Changing the id in one block alone
    // would send the on and off signals to different objects.
    ds_queue_enqueue(target, 109642);
    PLAYER_TRIGGER = 0;
}

// 109664 obj_Trigger_Off
INSTANCE_CREATE(rm_Cer_12_a, 4328)
{
    ds_queue_enqueue(target, 109642);
    PLAYER_TRIGGER = 0;
}

// 109665 obj_Trigger_Off
INSTANCE_CREATE(rm_Cer_12_a, 4329)
{
    // Off half of the trap door pair; 109666 is the on half. Both clear CAN_TRIGGER, and the door
    // itself begins open through START_CLOSED = 0.
    ds_queue_enqueue(target, 109651);
    CAN_TRIGGER = 0;
}

// 109666 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_12_a, 4330)
{
    ds_queue_enqueue(target, 109651);
    CAN_TRIGGER = 0;
}

// 109667 obj_Trigger_Inverter
INSTANCE_CREATE(rm_Cer_12_a, 4331) { ds_queue_enqueue(target, 109656); }

// 109668 obj_Trigger_Inverter
INSTANCE_CREATE(rm_Cer_12_a, 4332) { ds_queue_enqueue(target, 109658); }

// 109669 obj_Trigger_Inverter
INSTANCE_CREATE(rm_Cer_12_a, 4333) { ds_queue_enqueue(target, 109657); }

// 109788 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_a, 4334)
{
    // The six spawners use the distinct slots 0, 2, 4, 6, 8 and 10, but not in id order: 109788
    // has 2 and 109789 has 0. This one is fed by pulse 109812.
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = obj_Ai_New_Pod;
    POD_SHIELD = 1;
}

// 109789 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_a, 4335)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = obj_Ai_New_Scout;
    POD_SHIELD = 1;
}

// 109790 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_a, 4336)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = obj_Ai_New_Pod;
    POD_SHIELD = 1;
}

// 109791 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_a, 4337)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = obj_Ai_New_Scout;
    POD_SHIELD = 1;
}

// 109807 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_a, 4338)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = obj_Ai_New_Hunter;
    POD_SHIELD = 1;
}

// 109808 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_a, 4339) { ds_queue_enqueue(target, 109790); }

// 109809 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_a, 4340) { ds_queue_enqueue(target, 109791); }

// 109810 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_a, 4341) { ds_queue_enqueue(target, 109807); }

// 109811 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_a, 4342) { ds_queue_enqueue(target, 109789); }

// 109812 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_a, 4343) { ds_queue_enqueue(target, 109788); }

// 109840 obj_Power_Vault
INSTANCE_CREATE(rm_Cer_12_a, 4344)
{
    // Two kinds of target in one queue: 109668 is an inverter that passes on to 109658, while
    // 109848 is signalled directly.
    ds_queue_enqueue(target, 109668);
    ds_queue_enqueue(target, 109848);
}

// 109841 obj_Power_Vault
INSTANCE_CREATE(rm_Cer_12_a, 4345)
{
    // Same pattern as the other vault, with inverter 109667 leading to 109656.
    ds_queue_enqueue(target, 109667);
    ds_queue_enqueue(target, 109847);
}

// 109843 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_a, 4346)
{
    // Takes slot 10, the next free even number after the other five, and is fed by pulse 109844.
    spawn_limit = 2;
    start_slot = 10;
    spawn_obj = obj_Ai_New_Melee;
    POD_SHIELD = 1;
}

// 109844 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_a, 4347) { ds_queue_enqueue(target, 109843); }

// 109861 obj_Resource_Crate_Gold
INSTANCE_CREATE(rm_Cer_12_a, 4348) { crate_num = 322; }
