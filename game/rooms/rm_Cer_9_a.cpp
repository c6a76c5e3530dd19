// rm_Cer_9_a, the Ceres strike mission of region 3: the room code that sets the stage up, and the placed
// instances' creation codes (four armoured targets opening the way to each other, the last one starting the
// counter-attack; laser trips, turrets, inverters, pulse-driven spawners, radio lines and tutorial messages).
#include "game/kit/Kit.h"

VARIABLES(AM_ON, AM_RED, crate_num, last_room, local_head_data, local_text_data, nearest_objective_id,
          objective_controller, offset_x, offset_y, radar_div, radar_image, secondary_num, spawn_Point,
          spawn_limit, spawn_obj, stage_num, start_slot, target, target_obj, tip_file, tip_num, tut_file,
          velocity_Limit, victory_Check);
SCRIPTS(obj_add, set_Ceres_Particles, setup_Level);

ROOM_CREATE(rm_Cer_9_a)
{
    show_debug_message("Starting level Ceres 2c");
    setup_Level();
    set_Ceres_Particles();
    of(obj_Player_Info)[secondary_num] = 1;
    global.nearest_objective_id = 113217;
    of(obj_ControlPanel)[stage_num] = 1;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_ControlPanel)[radar_image] = 850;
    of(obj_ControlPanel)[radar_div] = 21.333333333;
    of(obj_ControlPanel)[offset_x] = 6;
    of(obj_ControlPanel)[offset_y] = 0;
    of(obj_Objective_Controller)[tip_file] = "obj_tip_Cer_3";
    WITH(obj_Objective_Controller) { event_user(3); }
}

// The armoured targets: each one destroyed opens the doors to the next; the last one starts the
// counter-attack and makes the home base landable.
INSTANCE_CREATE(rm_Cer_9_a, 4898)
{
    ds_queue_enqueue(target, 113214);
    ds_queue_enqueue(target, 113215);
}

INSTANCE_CREATE(rm_Cer_9_a, 4899) { ds_queue_enqueue(target, 113216); }

INSTANCE_CREATE(rm_Cer_9_a, 4900)
{
    ds_queue_enqueue(target, 113212);
    ds_queue_enqueue(target, 113213);
}

INSTANCE_CREATE(rm_Cer_9_a, 4901)
{
    ds_queue_enqueue(target, 113247);
    ds_queue_enqueue(target, 113264);
    ds_queue_enqueue(target, 113255);
    ds_queue_enqueue(target, 113225);
    ds_queue_enqueue(target, 113224);
    ds_queue_enqueue(target, 113227);
    ds_queue_enqueue(target, 113226);
    ds_queue_enqueue(target, 113229);
    ds_queue_enqueue(target, 113228);
    ds_queue_enqueue(target, 113231);
    ds_queue_enqueue(target, 113230);
    ds_queue_enqueue(target, 113304);
    ds_queue_enqueue(target, 113221);
    ds_queue_enqueue(target, 113246);
    ds_queue_enqueue(target, 113258);
}

// The laser trips: the blue ones open their doors, the red one at (2240, 1744) closes the door 113236 that
// the blue one at (2112, 2368) opens.
INSTANCE_CREATE(rm_Cer_9_a, 4902)
{
    AM_RED = 0;
    ds_queue_enqueue(target, 113222);
}

INSTANCE_CREATE(rm_Cer_9_a, 4911)
{
    AM_RED = 0;
    ds_queue_enqueue(target, 113233);
}

INSTANCE_CREATE(rm_Cer_9_a, 4912) { ds_queue_enqueue(target, 113236); }

INSTANCE_CREATE(rm_Cer_9_a, 4913)
{
    ds_queue_enqueue(target, 113236);
    AM_RED = 0;
}

// The eight wide ground turrets start switched off.
INSTANCE_CREATE(rm_Cer_9_a, 4903) { AM_ON = 0; }
INSTANCE_CREATE(rm_Cer_9_a, 4904) { AM_ON = 0; }
INSTANCE_CREATE(rm_Cer_9_a, 4905) { AM_ON = 0; }
INSTANCE_CREATE(rm_Cer_9_a, 4906) { AM_ON = 0; }
INSTANCE_CREATE(rm_Cer_9_a, 4907) { AM_ON = 0; }
INSTANCE_CREATE(rm_Cer_9_a, 4908) { AM_ON = 0; }
INSTANCE_CREATE(rm_Cer_9_a, 4909) { AM_ON = 0; }
INSTANCE_CREATE(rm_Cer_9_a, 4910) { AM_ON = 0; }

// The inverters: one shuts the doors that target 113219 opened, the other wakes the pulse triggers.
INSTANCE_CREATE(rm_Cer_9_a, 4914)
{
    ds_queue_enqueue(target, 113212);
    ds_queue_enqueue(target, 113213);
}

INSTANCE_CREATE(rm_Cer_9_a, 4930)
{
    ds_queue_enqueue(target, 113303);
    ds_queue_enqueue(target, 113301);
    ds_queue_enqueue(target, 113302);
    ds_queue_enqueue(target, 113308);
}

// The mover spawners, two pods each, and the idle pulse triggers that drive them.
INSTANCE_CREATE(rm_Cer_9_a, 4924)
{
    spawn_limit = 2;
    spawn_obj = 0;
    start_slot = 2;
}

INSTANCE_CREATE(rm_Cer_9_a, 4925)
{
    spawn_limit = 2;
    spawn_obj = 0;
    start_slot = 4;
}

INSTANCE_CREATE(rm_Cer_9_a, 4926)
{
    spawn_limit = 2;
    spawn_obj = 0;
    start_slot = 0;
}

INSTANCE_CREATE(rm_Cer_9_a, 4927)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 113284);
}

INSTANCE_CREATE(rm_Cer_9_a, 4928)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 113285);
}

INSTANCE_CREATE(rm_Cer_9_a, 4929)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 113286);
}

// The radio lines, text and speaker in turn.
INSTANCE_CREATE(rm_Cer_9_a, 4916)
{
    ds_queue_enqueue(local_text_data, "Enough of this! Ceres is ours, leave or be destroyed.");
    ds_queue_enqueue(local_head_data, "Zozov");
    ds_queue_enqueue(local_text_data, "Zuvaz! We're under fire!");
    ds_queue_enqueue(local_head_data, "Vexa");
    ds_queue_enqueue(local_text_data, "Return fire and get back to base!");
    ds_queue_enqueue(local_head_data, "Zuvaz");
}

INSTANCE_CREATE(rm_Cer_9_a, 4917)
{
    ds_queue_enqueue(local_text_data, "We're out of rockets land on the base down there to re-arm");
    ds_queue_enqueue(local_head_data, "Copilot");
}

INSTANCE_CREATE(rm_Cer_9_a, 4918)
{
    ds_queue_enqueue(local_text_data, "Keep you're aim true, but if you miss, use your gun to finish the target.");
    ds_queue_enqueue(local_head_data, "Zuvaz");
}

INSTANCE_CREATE(rm_Cer_9_a, 4919)
{
    ds_queue_enqueue(local_text_data, "There's the first target, let's do this.");
    ds_queue_enqueue(local_head_data, "Copilot");
}

// The tutorial messages point at the lower base and at a spawner.
INSTANCE_CREATE(rm_Cer_9_a, 4920)
{
    target_obj = 113245;
    tut_file = "im_tut_2_2_3";
}

INSTANCE_CREATE(rm_Cer_9_a, 4921)
{
    target_obj = 113289;
    tut_file = "im_tut_2_2_4";
}

// The player starts at the upper spawn; the home base is an objective from the start.
INSTANCE_CREATE(rm_Cer_9_a, 4915) { of(obj_Objective_Controller)[spawn_Point] = id; }
INSTANCE_CREATE(rm_Cer_9_a, 4922) { obj_add(id); }

INSTANCE_CREATE(rm_Cer_9_a, 4923) { crate_num = 304; }
INSTANCE_CREATE(rm_Cer_9_a, 4932) { crate_num = 4; }
INSTANCE_CREATE(rm_Cer_9_a, 4931) { tip_num = 1; }
