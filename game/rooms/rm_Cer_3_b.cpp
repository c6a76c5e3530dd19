// rm_Cer_3_b, the fuel run through the mine of Ceres region 7: the room code that sets the stage up, and the
// placed instances' creation codes (the canisters, the piston on a timer and a power node, the door behind
// the power vault, the drill ambushes, eight pulse-driven mover spawners and the radio lines).
#include "game/kit/Kit.h"

VARIABLES(AM_ON, FACE_LEFT, SPAWN_BURST, crate_num, last_room, local_head_data, local_text_data,
          nearest_objective_id, objective_controller, offset_x, offset_y, primary_target, radar_div, radar_image,
          skin, spawn_limit, spawn_obj, stage_num, start_slot, target, tip_file, trigger_time_on, velocity_Limit,
          victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(rm_Cer_3_b)
{
    show_debug_message("Starting level Ceres 3b");
    setup_Level();
    set_Ceres_Particles();
    global.nearest_objective_id = instance_nearest(704, 2032, obj_Heavy_Water);
    of(obj_ControlPanel)[stage_num] = 2;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_ControlPanel)[radar_image] = 841;
    of(obj_ControlPanel)[radar_div] = 21.33333;
    of(obj_ControlPanel)[offset_y] = -1;
    of(obj_ControlPanel)[offset_x] = 7;
    of(obj_Objective_Controller)[tip_file] = "obj_tip_Cer_7";
    WITH(obj_Objective_Controller) { event_user(3); }
}

INSTANCE_CREATE(rm_Cer_3_b, 4996) { FACE_LEFT = 0; }

// The power node: destroyed, it opens the piston through the off trigger and stops the tick-tock.
INSTANCE_CREATE(rm_Cer_3_b, 4997)
{
    ds_queue_enqueue(target, 113900);
    ds_queue_enqueue(target, 113899);
}

// The canisters go to the base at the top.
INSTANCE_CREATE(rm_Cer_3_b, 4998) { primary_target = 113858; }
INSTANCE_CREATE(rm_Cer_3_b, 4999) { primary_target = 113858; }

INSTANCE_CREATE(rm_Cer_3_b, 5000) { skin = "ceres_soil"; }
INSTANCE_CREATE(rm_Cer_3_b, 5001) { skin = "ice"; }

// The piston 113876 on its tick-tock, its off trigger and an inverter nothing signals.
INSTANCE_CREATE(rm_Cer_3_b, 5002) { ds_queue_enqueue(target, 113876); }
INSTANCE_CREATE(rm_Cer_3_b, 5003) {}

INSTANCE_CREATE(rm_Cer_3_b, 5005)
{
    ds_queue_enqueue(target, 113876);
    trigger_time_on = room_speed * 5;
}

INSTANCE_CREATE(rm_Cer_3_b, 5006) { ds_queue_enqueue(target, 113876); }

// The door behind the power vault opens through the inverter; the dispenser hands out power units.
INSTANCE_CREATE(rm_Cer_3_b, 5004) { ds_queue_enqueue(target, 113905); }
INSTANCE_CREATE(rm_Cer_3_b, 5024) { AM_ON = 1; }
INSTANCE_CREATE(rm_Cer_3_b, 5025) { ds_queue_enqueue(target, 113898); }

INSTANCE_CREATE(rm_Cer_3_b, 5011) { crate_num = 6; }
INSTANCE_CREATE(rm_Cer_3_b, 5034) { crate_num = 306; }

// The drill ambushes: a touched trigger starts a drill, which wakes its pulse trigger.
INSTANCE_CREATE(rm_Cer_3_b, 5026)
{
    skin = "Ice1";
    FACE_LEFT = 1;
    ds_queue_enqueue(target, 114048);
}

INSTANCE_CREATE(rm_Cer_3_b, 5027)
{
    skin = "Deep2";
    ds_queue_enqueue(target, 114047);
}

INSTANCE_CREATE(rm_Cer_3_b, 5032) { ds_queue_enqueue(target, 114044); }
INSTANCE_CREATE(rm_Cer_3_b, 5033) { ds_queue_enqueue(target, 114042); }

// The mover spawners.
INSTANCE_CREATE(rm_Cer_3_b, 5012)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 1;
}

INSTANCE_CREATE(rm_Cer_3_b, 5013)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 5;
}

INSTANCE_CREATE(rm_Cer_3_b, 5014)
{
    spawn_limit = 6;
    start_slot = 0;
    spawn_obj = 8;
}

INSTANCE_CREATE(rm_Cer_3_b, 5015)
{
    spawn_limit = 2;
    start_slot = 0;
    spawn_obj = 7;
}

INSTANCE_CREATE(rm_Cer_3_b, 5016)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = 1;
}

INSTANCE_CREATE(rm_Cer_3_b, 5022)
{
    spawn_limit = 1;
    start_slot = 4;
    spawn_obj = 2;
}

INSTANCE_CREATE(rm_Cer_3_b, 5028)
{
    spawn_limit = 2;
    start_slot = 2;
    spawn_obj = 1;
}

INSTANCE_CREATE(rm_Cer_3_b, 5029)
{
    spawn_limit = 2;
    start_slot = 10;
    spawn_obj = 8;
    SPAWN_BURST = 1;
}

// The pulse triggers: six run from the start, the drills' two wait for their first off signal.
INSTANCE_CREATE(rm_Cer_3_b, 5017) { ds_queue_enqueue(target, 113989); }
INSTANCE_CREATE(rm_Cer_3_b, 5018) { ds_queue_enqueue(target, 114027); }
INSTANCE_CREATE(rm_Cer_3_b, 5019) { ds_queue_enqueue(target, 113996); }
INSTANCE_CREATE(rm_Cer_3_b, 5020) { ds_queue_enqueue(target, 113992); }
INSTANCE_CREATE(rm_Cer_3_b, 5021) { ds_queue_enqueue(target, 113998); }
INSTANCE_CREATE(rm_Cer_3_b, 5023) { ds_queue_enqueue(target, 113990); }

INSTANCE_CREATE(rm_Cer_3_b, 5030)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 114046);
}

INSTANCE_CREATE(rm_Cer_3_b, 5031)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 114045);
}

// The radio lines, text and speaker in turn.
INSTANCE_CREATE(rm_Cer_3_b, 5007)
{
    ds_queue_enqueue(local_text_data, "There has to be a better way of refuelling the Zuvaz.");
    ds_queue_enqueue(local_head_data, "Vexa");
}

INSTANCE_CREATE(rm_Cer_3_b, 5008)
{
    ds_queue_enqueue(local_text_data, "This mine is ours, get out!");
    ds_queue_enqueue(local_head_data, "Zozov");
    ds_queue_enqueue(local_text_data, "This mine belongs to Earth and the UEA Navy");
    ds_queue_enqueue(local_head_data, "Zuvaz");
}

INSTANCE_CREATE(rm_Cer_3_b, 5009)
{
    ds_queue_enqueue(local_text_data, "There's a door blocking our way.");
    ds_queue_enqueue(local_head_data, "Copilot");
    ds_queue_enqueue(local_text_data, "There must be a way of opening it.");
    ds_queue_enqueue(local_head_data, "Vexa");
}

INSTANCE_CREATE(rm_Cer_3_b, 5010)
{
    ds_queue_enqueue(local_text_data, "Careful, we don't want to scratch the paint!");
    ds_queue_enqueue(local_head_data, "Copilot");
}
