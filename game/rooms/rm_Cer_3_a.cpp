// rm_Cer_3_a, the heavy-water mission of Ceres region 4 and in-mission tutorial 2: the room code that sets
// the stage up, and the placed instances' creation codes (canisters and markers, radio lines, the piston
// machinery on a power node and two tick-tocks, wheels, door triggers, pulse-driven spawners, watched
// defend areas, crates and a ship spotter).
#include "game/kit/Kit.h"

VARIABLES(CAN_DELETE, PLAYER_TRIGGER, TUT_LEVEL, WATCH_PRIORITY, crate_num, last_room, local_head_data,
          local_text_data, nearest_objective_id, objective_controller, offset_y, primary, primary_target,
          radar_div, radar_image, ship_num, spawn_limit, spawn_obj, spin_speed, stage_num, start_slot, target,
          tip_file, trigger_time_off, trigger_time_on, tut_level_num, velocity_Limit, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(rm_Cer_3_a)
{
    show_debug_message("Starting level Ceres 3a");
    setup_Level();
    set_Ceres_Particles();
    global.nearest_objective_id = instance_nearest(1984, 1600, obj_Heavy_Water);
    of(obj_ControlPanel)[stage_num] = 1;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_ControlPanel)[radar_image] = 837;
    of(obj_ControlPanel)[radar_div] = 21.33333;
    of(obj_ControlPanel)[offset_y] = 0;
    global.TUT_LEVEL = 1;
    global.tut_level_num = 2;
    of(obj_Objective_Controller)[tip_file] = "obj_tip_Cer_4";
    WITH(obj_Objective_Controller) { event_user(3); }
}

// The two canisters go to the home base; the first marker points at the first canister.
INSTANCE_CREATE(rm_Cer_3_a, 4934) { primary_target = 113376; }
INSTANCE_CREATE(rm_Cer_3_a, 4935) { primary_target = 113376; }
INSTANCE_CREATE(rm_Cer_3_a, 4947) { primary = 113325; }

// The radio lines, text and speaker in turn.
INSTANCE_CREATE(rm_Cer_3_a, 4936)
{
    ds_queue_enqueue(local_text_data, "Is that the Hermione?");
    ds_queue_enqueue(local_head_data, "Vexa");
    ds_queue_enqueue(local_text_data, "Yeah, last of the Iliad-class cruisers.");
    ds_queue_enqueue(local_head_data, "Copilot");
    ds_queue_enqueue(local_text_data, "I think I see rust. How is that possible?");
    ds_queue_enqueue(local_head_data, "Vexa");
}

INSTANCE_CREATE(rm_Cer_3_a, 4937)
{
    ds_queue_enqueue(local_text_data, "Plotting course to first cannister.");
    ds_queue_enqueue(local_head_data, "Copilot");
}

INSTANCE_CREATE(rm_Cer_3_a, 4948)
{
    ds_queue_enqueue(local_text_data, "This deuterium is ours");
    ds_queue_enqueue(local_head_data, "Zozov");
    ds_queue_enqueue(local_text_data, "It's the property of the Earth Government. Surrender");
    ds_queue_enqueue(local_head_data, "Zuvaz");
}

// The piston machinery: the power node, an inverter and two tick-tocks on a three-second beat.
INSTANCE_CREATE(rm_Cer_3_a, 4942)
{
    ds_queue_enqueue(target, 113442);
    ds_queue_enqueue(target, 113392);
    ds_queue_enqueue(target, 113395);
}

INSTANCE_CREATE(rm_Cer_3_a, 4944) { ds_queue_enqueue(target, 113395); }

INSTANCE_CREATE(rm_Cer_3_a, 4945)
{
    ds_queue_enqueue(target, 113392);
    ds_queue_enqueue(target, 113439);
    trigger_time_on = room_speed * 3;
    trigger_time_off = trigger_time_on;
}

INSTANCE_CREATE(rm_Cer_3_a, 4946)
{
    ds_queue_enqueue(target, 113393);
    trigger_time_on = room_speed * 3;
    trigger_time_off = trigger_time_on;
}

INSTANCE_CREATE(rm_Cer_3_a, 4938) {}

// The wheels turn against each other; the tweak circles on them stay.
INSTANCE_CREATE(rm_Cer_3_a, 4939) { spin_speed = -1; }
INSTANCE_CREATE(rm_Cer_3_a, 4940) { spin_speed = 1; }
INSTANCE_CREATE(rm_Cer_3_a, 4941) { CAN_DELETE = 0; }
INSTANCE_CREATE(rm_Cer_3_a, 4943) { CAN_DELETE = 0; }

// The door triggers that only the AI's trigger pieces fire.
INSTANCE_CREATE(rm_Cer_3_a, 4952)
{
    PLAYER_TRIGGER = 0;
    ds_queue_enqueue(target, 113413);
    ds_queue_enqueue(target, 113412);
}

INSTANCE_CREATE(rm_Cer_3_a, 4953)
{
    PLAYER_TRIGGER = 0;
    ds_queue_enqueue(target, 113413);
    ds_queue_enqueue(target, 113412);
}

// The mover spawners and the pulse triggers that drive them from the start.
INSTANCE_CREATE(rm_Cer_3_a, 4955)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 0;
}

INSTANCE_CREATE(rm_Cer_3_a, 4956)
{
    spawn_limit = 1;
    start_slot = 8;
    spawn_obj = 7;
}

INSTANCE_CREATE(rm_Cer_3_a, 4957)
{
    spawn_limit = 1;
    start_slot = 2;
    spawn_obj = 0;
}

INSTANCE_CREATE(rm_Cer_3_a, 4958)
{
    spawn_limit = 1;
    start_slot = 0;
    spawn_obj = 0;
}

INSTANCE_CREATE(rm_Cer_3_a, 4959) { ds_queue_enqueue(target, 113529); }
INSTANCE_CREATE(rm_Cer_3_a, 4960) { ds_queue_enqueue(target, 113530); }
INSTANCE_CREATE(rm_Cer_3_a, 4961) { ds_queue_enqueue(target, 113531); }
INSTANCE_CREATE(rm_Cer_3_a, 4962) { ds_queue_enqueue(target, 113532); }

// Three defend areas are watched first.
INSTANCE_CREATE(rm_Cer_3_a, 4963) { WATCH_PRIORITY = 1; }
INSTANCE_CREATE(rm_Cer_3_a, 4964) { WATCH_PRIORITY = 1; }
INSTANCE_CREATE(rm_Cer_3_a, 4965) { WATCH_PRIORITY = 1; }

// Three buildings are drawn behind the rest.
INSTANCE_CREATE(rm_Cer_3_a, 4949) { depth = 2990; }
INSTANCE_CREATE(rm_Cer_3_a, 4950) { depth = 2990; }
INSTANCE_CREATE(rm_Cer_3_a, 4951) { depth = 2990; }

INSTANCE_CREATE(rm_Cer_3_a, 4954) { crate_num = 305; }
INSTANCE_CREATE(rm_Cer_3_a, 4966) { crate_num = 5; }
INSTANCE_CREATE(rm_Cer_3_a, 4967) { ship_num = 6; }
