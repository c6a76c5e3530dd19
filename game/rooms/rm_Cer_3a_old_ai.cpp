// rm_Cer_3a_old_ai, the older layout of the heavy-water mission with the older enemy set-up: the room code
// (the heavy-water mission's set-up without its tips) and the placed instances' creation codes (canisters,
// radio lines, piston machinery, AI defend points with their move points and mine spawners sent to them).
#include "game/kit/Kit.h"

VARIABLES(PLAYER_TRIGGER, START_ON, TUT_LEVEL, crate_num, defend_point, formation, last_room,
          local_head_data, local_text_data, move_points, nearest_objective_id, objective_controller, offset_y,
          primary, primary_target, radar_div, radar_image, spawn_Limit, spawn_rate, spawn_type, spin_speed,
          stage_num, target, tut_level_num, velocity_Limit, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(rm_Cer_3a_old_ai)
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
}

// The canisters go to the home base; the marker points at the first canister.
INSTANCE_CREATE(rm_Cer_3a_old_ai, 4970) { primary_target = 113633; }
INSTANCE_CREATE(rm_Cer_3a_old_ai, 4972) { primary_target = 113633; }
INSTANCE_CREATE(rm_Cer_3a_old_ai, 4983) { primary = 113580; }

// The radio lines, text and speaker in turn.
INSTANCE_CREATE(rm_Cer_3a_old_ai, 4973)
{
    ds_queue_enqueue(local_text_data, "Is that the Hermione?");
    ds_queue_enqueue(local_head_data, "Vexa");
    ds_queue_enqueue(local_text_data, "Yeah, last of the Iliad-class cruisers.");
    ds_queue_enqueue(local_head_data, "Copilot");
    ds_queue_enqueue(local_text_data, "I think I see rust. How is that possible?");
    ds_queue_enqueue(local_head_data, "Vexa");
}

INSTANCE_CREATE(rm_Cer_3a_old_ai, 4974)
{
    ds_queue_enqueue(local_text_data, "Plotting course to first cannister.");
    ds_queue_enqueue(local_head_data, "Copilot");
}

INSTANCE_CREATE(rm_Cer_3a_old_ai, 4984)
{
    ds_queue_enqueue(local_text_data, "This deuterium is ours");
    ds_queue_enqueue(local_head_data, "Zozov");
    ds_queue_enqueue(local_text_data, "It's the property of the Earth Government. Surrender");
    ds_queue_enqueue(local_head_data, "Zuvaz");
}

// Three buildings are drawn behind the rest.
INSTANCE_CREATE(rm_Cer_3a_old_ai, 4985) { depth = 2990; }
INSTANCE_CREATE(rm_Cer_3a_old_ai, 4986) { depth = 2990; }
INSTANCE_CREATE(rm_Cer_3a_old_ai, 4987) { depth = 2990; }

// The wheels turn against each other.
INSTANCE_CREATE(rm_Cer_3a_old_ai, 4977) { spin_speed = 1; }
INSTANCE_CREATE(rm_Cer_3a_old_ai, 4976) { spin_speed = -1; }

INSTANCE_CREATE(rm_Cer_3a_old_ai, 4994) { crate_num = 5; }

// The piston machinery: the power node feeds only the inverter; the tick-tocks keep their beat.
INSTANCE_CREATE(rm_Cer_3a_old_ai, 4979) { ds_queue_enqueue(target, 113701); }
INSTANCE_CREATE(rm_Cer_3a_old_ai, 4980) { ds_queue_enqueue(target, 113654); }

INSTANCE_CREATE(rm_Cer_3a_old_ai, 4981)
{
    ds_queue_enqueue(target, 113651);
    ds_queue_enqueue(target, 113701);
}

INSTANCE_CREATE(rm_Cer_3a_old_ai, 4982) { ds_queue_enqueue(target, 113652); }

INSTANCE_CREATE(rm_Cer_3a_old_ai, 4975) {}

// The door triggers that only the AI's trigger pieces fire; the first also wakes the mine spawner 113802.
INSTANCE_CREATE(rm_Cer_3a_old_ai, 4988)
{
    PLAYER_TRIGGER = 0;
    ds_queue_enqueue(target, 113672);
    ds_queue_enqueue(target, 113671);
    ds_queue_enqueue(target, 113802);
}

INSTANCE_CREATE(rm_Cer_3a_old_ai, 4989)
{
    PLAYER_TRIGGER = 0;
    ds_queue_enqueue(target, 113672);
    ds_queue_enqueue(target, 113671);
}

// The defend points and the markers each can move its defence to.
INSTANCE_CREATE(rm_Cer_3a_old_ai, 4969)
{
    ds_list_add(move_points, 113705);
    ds_list_add(move_points, 113706);
    ds_list_add(move_points, 113707);
}

INSTANCE_CREATE(rm_Cer_3a_old_ai, 4971)
{
    formation = 2;
    ds_list_add(move_points, 113704);
    ds_list_add(move_points, 113703);
    ds_list_add(move_points, 113702);
    ds_list_add(move_points, 113797);
    ds_list_add(move_points, 113710);
    ds_list_add(move_points, 113708);
    ds_list_add(move_points, 113709);
}

INSTANCE_CREATE(rm_Cer_3a_old_ai, 4978)
{
    formation = 1;
    ds_list_add(move_points, 113710);
    ds_list_add(move_points, 113708);
    ds_list_add(move_points, 113709);
}

// The mine spawners launch minipods to their defend points.
INSTANCE_CREATE(rm_Cer_3a_old_ai, 4990)
{
    defend_point = 113572;
    spawn_type = 506;
    spawn_Limit = 4;
}

INSTANCE_CREATE(rm_Cer_3a_old_ai, 4991)
{
    defend_point = 113607;
    spawn_type = 506;
    spawn_Limit = 2;
}

INSTANCE_CREATE(rm_Cer_3a_old_ai, 4992)
{
    defend_point = 113607;
    spawn_type = 506;
    spawn_Limit = 2;
    START_ON = 0;
}

INSTANCE_CREATE(rm_Cer_3a_old_ai, 4993)
{
    defend_point = 113607;
    spawn_type = 506;
    spawn_Limit = 2;
    spawn_rate = room_speed * 6;
}
