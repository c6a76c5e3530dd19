// rm_Cer_6_a, the Ceres mission that ferries three marine carriers to their drop-off points past two guard
// posts, the pulsed spawners and the drills along the way.
#include "game/kit/Kit.h"

// Sets the stage up, then links the placed instances through ids in their target queues. Three
// completion points all report to one carrier spawner, while the carrier conversations wait behind
// flags. Enemies arrive by two routes: pulses that feed a mover spawner directly, and zones that
// start a drill, whose target is a pulse that begins switched off and feeds a burst spawner. Ids
// are plain numbers, so moving an instance to a new id means changing each queue that names it.
VARIABLES(AM_ON, APC_TRIGGER, CAN_TRIGGER, SPAWN_BURST, carried, crate_num, last_room, local_head_data,
          local_text_data, nearest_objective_id, objective_controller, offset_x, radar_div, radar_image, skin,
          spawn_limit, spawn_obj, stage_num, start_slot, target, tip_file, trigger_time_off, trigger_time_on,
          velocity_Limit, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(rm_Cer_6_a)
{
    show_debug_message("Starting level: " + room_get_name(room));
    // Runs before the assignments below, so they win over anything the script sets in the same
    // fields.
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
    of(obj_ControlPanel)[radar_image] = spr_Radar_E2M4a;
    of(obj_ControlPanel)[radar_div] = 25;
    of(obj_ControlPanel)[offset_x] = 9;
    // Must come before the event_user call, which runs at once and would otherwise see the
    // previous tip_file.
    of(obj_Objective_Controller)[tip_file] = "obj_tip_Cer_9";
    // event_user acts on the instance that calls it, hence the WITH. With no controller in the
    // room the block runs zero times.
    WITH(obj_Objective_Controller) { event_user(3); }
}

// 108530 obj_Power
INSTANCE_CREATE(rm_Cer_6_a, 4217) { ds_queue_enqueue(target, 108528); }

// 108531 obj_Power
INSTANCE_CREATE(rm_Cer_6_a, 4218) { ds_queue_enqueue(target, 108529); }

// 108616 obj_APC_Spawn
INSTANCE_CREATE(rm_Cer_6_a, 4219) { carried = 3; }

// 108617 obj_APC_Complete
INSTANCE_CREATE(rm_Cer_6_a, 4220) { ds_queue_enqueue(target, 108616); }

// 108618 obj_APC_Complete
INSTANCE_CREATE(rm_Cer_6_a, 4221) { ds_queue_enqueue(target, 108616); }

// 108622 obj_APC_Complete
INSTANCE_CREATE(rm_Cer_6_a, 4222) { ds_queue_enqueue(target, 108616); }

// 108625 obj_Trigger_Tick_Tock
INSTANCE_CREATE(rm_Cer_6_a, 4223)
{
    // One timer drives two ids in opposite phase: 108509 directly, and 108510 through the inverter
    // 108626.
    ds_queue_enqueue(target, 108509);
    ds_queue_enqueue(target, 108626);
    // room_speed is steps per second, so this is three seconds at whatever speed the room has: 180
    // steps at 60, 90 at 30.
    trigger_time_on = room_speed * 3;
    // Copied from the on time so both halves stay equal, giving a six-second cycle. It has to
    // follow the line above.
    trigger_time_off = trigger_time_on;
}

// 108626 obj_Trigger_Inverter
INSTANCE_CREATE(rm_Cer_6_a, 4224) { ds_queue_enqueue(target, 108510); }

// 108761 obj_Talking_Trigger
INSTANCE_CREATE(rm_Cer_6_a, 4225)
{
    // Text and speaker sit in two separate queues matched by position, so each text needs exactly
    // one head in the same order. A missing head would shift the speaker of every later line in
    // the exchange.
    ds_queue_enqueue(local_text_data, "There's the first APC.");
    ds_queue_enqueue(local_head_data, "Copilot");
}

// 108762 obj_Talking_Trigger
INSTANCE_CREATE(rm_Cer_6_a, 4226)
{
    ds_queue_enqueue(local_text_data, "The first drop off point is ahead.");
    ds_queue_enqueue(local_head_data, "Marine");
    // Second line of the same exchange: entry two of the text queue goes with entry two of the
    // head queue, so Marine speaks first and Vexa answers.
    ds_queue_enqueue(local_text_data, "We're under fire, it's going to be a bumpy landing.");
    ds_queue_enqueue(local_head_data, "Vexa");
    // Nine of the ten talking triggers clear CAN_TRIGGER and set APC_TRIGGER, tying them to the
    // carrier. Trigger 108761 sets neither and keeps the defaults.
    CAN_TRIGGER = 0;
    APC_TRIGGER = 1;
}

// 108763 obj_Talking_Trigger
INSTANCE_CREATE(rm_Cer_6_a, 4227)
{
    ds_queue_enqueue(local_text_data, "Vexa, a guardpost is blocking our path.  It has an energy barrier.");
    ds_queue_enqueue(local_head_data, "Marine");
    ds_queue_enqueue(local_text_data, "I'll find the power source and take it out.");
    ds_queue_enqueue(local_head_data, "Vexa");
    CAN_TRIGGER = 0;
    APC_TRIGGER = 1;
}

// 108764 obj_Talking_Trigger
INSTANCE_CREATE(rm_Cer_6_a, 4228)
{
    ds_queue_enqueue(local_text_data, "We're on the ground, rolling out.");
    ds_queue_enqueue(local_head_data, "Marine");
    CAN_TRIGGER = 0;
    APC_TRIGGER = 1;
}

// 108765 obj_Talking_Trigger
INSTANCE_CREATE(rm_Cer_6_a, 4229)
{
    ds_queue_enqueue(local_text_data, "Our tyres are on the ground, moving out.");
    ds_queue_enqueue(local_head_data, "Marine");
    CAN_TRIGGER = 0;
    APC_TRIGGER = 1;
}

// 108766 obj_Talking_Trigger
INSTANCE_CREATE(rm_Cer_6_a, 4230)
{
    ds_queue_enqueue(local_text_data, "Target zone reached, suppressing the populace.");
    ds_queue_enqueue(local_head_data, "Marine");
    // The speaker changes within one trigger, so the order of these four calls is the order of the
    // dialogue.
    ds_queue_enqueue(local_text_data, "Good work.");
    ds_queue_enqueue(local_head_data, "Zuvaz");
    CAN_TRIGGER = 0;
    APC_TRIGGER = 1;
}

// 108767 obj_Talking_Trigger
INSTANCE_CREATE(rm_Cer_6_a, 4231)
{
    ds_queue_enqueue(local_text_data, "We've reached the target area.");
    ds_queue_enqueue(local_head_data, "Marine");
    CAN_TRIGGER = 0;
    APC_TRIGGER = 1;
}

// 108768 obj_Talking_Trigger
INSTANCE_CREATE(rm_Cer_6_a, 4232)
{
    ds_queue_enqueue(local_text_data, "Touching down, thanks for the lift.");
    ds_queue_enqueue(local_head_data, "Marine");
    CAN_TRIGGER = 0;
    APC_TRIGGER = 1;
}

// 108769 obj_Talking_Trigger
INSTANCE_CREATE(rm_Cer_6_a, 4233)
{
    ds_queue_enqueue(local_text_data, "Approaching the target, establishing control.");
    ds_queue_enqueue(local_head_data, "Marine");
    ds_queue_enqueue(local_text_data, "The next APC is ready for pickup.");
    ds_queue_enqueue(local_head_data, "Zuvaz");
    CAN_TRIGGER = 0;
    APC_TRIGGER = 1;
}

// 108770 obj_Talking_Trigger
INSTANCE_CREATE(rm_Cer_6_a, 4234)
{
    ds_queue_enqueue(local_text_data, "Damn, there's a guardpost. Vexa, find it's power source.");
    ds_queue_enqueue(local_head_data, "Marine");
    CAN_TRIGGER = 0;
    APC_TRIGGER = 1;
}

// 108783 obj_Resource_Crate_Silver
INSTANCE_CREATE(rm_Cer_6_a, 4235) { crate_num = 312; }

// 108785 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_6_a, 4236)
{
    // Fed by pulse 108800. The limit of 2 counted from slot 2 gives 2-3, clear of the next spawner
    // at 4.
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = obj_Ai_New_Pod;
}

// 108786 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_6_a, 4237)
{
    // Fed by pulse 108799.
    spawn_limit = 1;
    start_slot = 0;
    spawn_obj = obj_Ai_New_Melee;
}

// 108794 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_6_a, 4238)
{
    // Fed by pulse 108798, the first pulse in the list although this is the third spawner; match
    // them by id, not by position.
    spawn_limit = 1;
    start_slot = 6;
    spawn_obj = obj_Ai_New_Watcher;
}

// 108795 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_6_a, 4239)
{
    // Fed by pulse 108801.
    spawn_limit = 1;
    start_slot = 4;
    spawn_obj = obj_Ai_New_Pod;
}

// 108798 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_6_a, 4240) { ds_queue_enqueue(target, 108794); }

// 108799 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_6_a, 4241) { ds_queue_enqueue(target, 108786); }

// 108800 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_6_a, 4242) { ds_queue_enqueue(target, 108785); }

// 108801 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_6_a, 4243) { ds_queue_enqueue(target, 108795); }

// 108825 obj_Drill_Spawner_Vert
INSTANCE_CREATE(rm_Cer_6_a, 4244)
{
    // Middle of the chain 108831 (zone), 108825 (this drill), 108830 (pulse), 108827 (spawner).
    // Dropping one id cuts off everything after it.
    skin = "Ice2";
    ds_queue_enqueue(target, 108830);
}

// 108826 obj_Drill_Spawn_Left
INSTANCE_CREATE(rm_Cer_6_a, 4245)
{
    // The second chain has the same shape: 108832, 108826, 108829, 108828.
    skin = "Deep3";
    ds_queue_enqueue(target, 108829);
}

// 108827 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_6_a, 4246)
{
    // The largest limit in the room. Counted from slot 14 it gives 14, 15 and 16, so a new spawner
    // should start at 17 or use a gap below.
    spawn_limit = 3;
    start_slot = 14;
    spawn_obj = obj_Ai_New_Pod;
    // Set on the two spawners reached through drills; the four with directly placed pulses leave
    // it out.
    SPAWN_BURST = 1;
}

// 108828 obj_Ai_Mover_Spawner
INSTANCE_CREATE(rm_Cer_6_a, 4247)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = obj_Ai_New_Pod;
    SPAWN_BURST = 1;
}

// 108829 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_6_a, 4248)
{
    // Starts switched off, so the spawner waits until drill 108826 acts on this pulse. The four
    // pulses without a drill keep their default state.
    AM_ON = 0;
    ds_queue_enqueue(target, 108828);
}

// 108830 obj_Trigger_Pulse
INSTANCE_CREATE(rm_Cer_6_a, 4249)
{
    // Off until drill 108825 acts on it, for the same reason.
    AM_ON = 0;
    ds_queue_enqueue(target, 108827);
}

// 108831 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_6_a, 4250) { ds_queue_enqueue(target, 108825); }

// 108832 obj_Trigger_On
INSTANCE_CREATE(rm_Cer_6_a, 4251) { ds_queue_enqueue(target, 108826); }

// 108839 obj_Resource_Crate_Gold
INSTANCE_CREATE(rm_Cer_6_a, 4252) { crate_num = 12; }
