// rm_Cer_12_f, the Ceres mission that escorts a marine carrier: a powered node opens its doors and sets it
// driving, vaults open doors through inverters, piston clocks and five pulsed spawners.
#include "game/kit/Kit.h"

// Sets the room up in two layers: one block primes the shared controllers, then a small block per
// placed instance overrides that instance's own fields. Instances are wired by pushing other
// instances' ids onto a target queue; an id is the number in the comment above a block, not the
// macro's second argument. Control can pass through several links: node 111554 feeds inverter
// 111583, which feeds 111586, whose apc field names the carrier 111549. If an instance gets a new
// id, each queue or field that holds the old one must change with it.
VARIABLES(AM_OBJ, AM_ON, CAN_DELETE, FACE_LEFT, HAS_POWER, POD_SHIELD, apc, crate_num, last_room,
          nearest_objective_id, objective_controller, offset_x, radar_div, radar_image, spawn_limit, spawn_obj,
          stage_num, start_slot, target, tip_file, velocity_Limit, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

// The two shared setup scripts run before the room's own assignments, so the values below stand
// even where a script has set the same field.
ROOM_CREATE(rm_Cer_12_f)
{
    show_debug_message("Starting level: " + room_get_name(room));
    setup_Level();
    set_Ceres_Particles();
    // -4 is GameMaker's noone, so the level opens with no objective picked out. The race rooms
    // store a gate here instead.
    global.nearest_objective_id = -4;
    of(obj_ControlPanel)[stage_num] = 1;
    // Inside WITH, bare names are the controller's fields, not the room's.
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_ControlPanel)[radar_image] = spr_Radar_E2M4a;
    of(obj_ControlPanel)[radar_div] = 25;
    of(obj_ControlPanel)[offset_x] = 9;
    of(obj_Objective_Controller)[tip_file] = "obj_tip_Cer_15";
    // event_user runs its event at once, so tip_file has to be assigned before this line for the
    // event to see it.
    WITH(obj_Objective_Controller) { event_user(3); }
}

// 111547 obj_Resource_Crate_Gold
INSTANCE_CREATE(rm_Cer_12_f, 4524) { crate_num = 97; }

// 111549 obj_Marine_APC
INSTANCE_CREATE(rm_Cer_12_f, 4525) { AM_OBJ = 1; }

// 111554 obj_Power
INSTANCE_CREATE(rm_Cer_12_f, 4526)
{
    // 111583 is an inverter and hands the opposite state to its own three targets, while 111645 is
    // wired to the node directly.
    ds_queue_enqueue(target, 111583);
    ds_queue_enqueue(target, 111645);
    HAS_POWER = 0;
}

// 111555 obj_Power_dispenser
INSTANCE_CREATE(rm_Cer_12_f, 4527) { AM_ON = 1; }

// 111556 obj_Power
INSTANCE_CREATE(rm_Cer_12_f, 4528) { ds_queue_enqueue(target, 111558); }

// 111557 obj_Power_dispenser
INSTANCE_CREATE(rm_Cer_12_f, 4529) { AM_ON = 1; }

// 111559 obj_Pivot_Fulcrum
INSTANCE_CREATE(rm_Cer_12_f, 4530) { HAS_POWER = 1; }

// 111571 obj_BuzzSaw
INSTANCE_CREATE(rm_Cer_12_f, 4531) { FACE_LEFT = 0; }

// 111573 obj_Trigger_Tick_Tock
INSTANCE_CREATE(rm_Cer_12_f, 4532) { ds_queue_enqueue(target, 111567); }

// 111574 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_12_f, 4533) { ds_queue_enqueue(target, 111531); }

// 111575 obj_Trigger_Off
INSTANCE_CREATE(rm_Cer_12_f, 4534) { ds_queue_enqueue(target, 111531); }

// 111578 obj_Trigger_Tick_Tock
INSTANCE_CREATE(rm_Cer_12_f, 4535)
{
    // One clock drives two targets in opposite phase: 111569 directly and 111570 through inverter
    // 111579. When the clock sends on, 111569 gets on and 111570 gets off.
    ds_queue_enqueue(target, 111579);
    ds_queue_enqueue(target, 111569);
}

// 111579 obj_Trigger_Inverter
INSTANCE_CREATE(rm_Cer_12_f, 4536) { ds_queue_enqueue(target, 111570); }

// 111583 obj_Trigger_Inverter
INSTANCE_CREATE(rm_Cer_12_f, 4537)
{
    ds_queue_enqueue(target, 111533);
    ds_queue_enqueue(target, 111532);
    // This entry ties the carrier to the node; without it the doors would still be wired but
    // nothing here would reach 111586.
    ds_queue_enqueue(target, 111586);
}

// 111584 obj_Trigger_Inverter
INSTANCE_CREATE(rm_Cer_12_f, 4538) { ds_queue_enqueue(target, 111558); }

// 111585 obj_Trigger_Inverter
INSTANCE_CREATE(rm_Cer_12_f, 4539) { ds_queue_enqueue(target, 111546); }

// 111586 obj_APC_Start
INSTANCE_CREATE(rm_Cer_12_f, 4540) { apc = 111549; }

// 111587 obj_Trigger_Inverter
INSTANCE_CREATE(rm_Cer_12_f, 4541) { ds_queue_enqueue(target, 111530); }

// 111588 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_f, 4542)
{
    // The five spawners start at slots 0, 2, 4, 6 and 8 with a limit of 2 each. Keep that spacing:
    // a limit of 3 here would reach past slot 1 into the next spawner's start at 2.
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = obj_Ai_New_Hunter;
    POD_SHIELD = 1;
}

// 111589 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_f, 4543)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = obj_Ai_New_Melee;
    POD_SHIELD = 1;
}

// 111590 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_f, 4544)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = obj_Ai_New_Pod;
    POD_SHIELD = 1;
}

// 111591 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_f, 4545)
{
    spawn_limit = 2;
    // Slot order and id order part here: this spawner has slot 8 and the next one slot 6. The
    // pulses are crossed to match, 111598 driving 111592 and 111599 driving 111591.
    start_slot = 8;
    spawn_obj = obj_Ai_New_Pod;
    POD_SHIELD = 1;
}

// 111592 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_12_f, 4546)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = obj_Ai_New_Scout;
    POD_SHIELD = 1;
}

// 111593 obj_Power_Vault
INSTANCE_CREATE(rm_Cer_12_f, 4547)
{
    // The vault reaches 111546 through inverter 111585, while 111646 gets the vault's state
    // unchanged.
    ds_queue_enqueue(target, 111585);
    ds_queue_enqueue(target, 111646);
}

// 111594 obj_Power_Vault
INSTANCE_CREATE(rm_Cer_12_f, 4548) { ds_queue_enqueue(target, 111587); }

// 111595 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_f, 4549) { ds_queue_enqueue(target, 111588); }

// 111596 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_f, 4550) { ds_queue_enqueue(target, 111589); }

// 111597 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_f, 4551) { ds_queue_enqueue(target, 111590); }

// 111598 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_f, 4552) { ds_queue_enqueue(target, 111592); }

// 111599 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_12_f, 4553) { ds_queue_enqueue(target, 111591); }

// 111701 obj_pf_tweaker
INSTANCE_CREATE(rm_Cer_12_f, 4554) { CAN_DELETE = 0; }

// 111702 obj_pf_tweaker
INSTANCE_CREATE(rm_Cer_12_f, 4555) { CAN_DELETE = 0; }

// 111703 obj_pf_tweaker
INSTANCE_CREATE(rm_Cer_12_f, 4556) { CAN_DELETE = 0; }

// 111705 obj_Resource_Crate_Silver
INSTANCE_CREATE(rm_Cer_12_f, 4557) { crate_num = 397; }

// 111706 obj_pf_tweaker
INSTANCE_CREATE(rm_Cer_12_f, 4558) { CAN_DELETE = 0; }
