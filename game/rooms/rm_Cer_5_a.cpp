// rm_Cer_5_a, the Ceres marine escort mission ("Ceres 4a"): the room code that sets the stage up, and the
// placed instances' creation codes, each the settings of one instance in the order it makes them (the APC
// and its stop zone, the guard posts' power generators, hacking bases and their doors, laser trips, power
// vaults, piston machinery on tick-tocks, pulse-driven spawners, drill spawners, tip markers and radio lines).
#include "game/kit/Kit.h"

// Sets the shared controllers once in the room code, then lets each numbered creation code
// configure its own instance. Triggers, timers and generators are joined to what they drive by
// instance ids pushed into target queues, and several ids are driven from more than one queue, so
// an id has to be searched for through all the codes before it is changed. Radio lines use a pair
// of queues instead, one for text and one for portraits. Spawners take no targets here; they are
// told apart by slot numbers that must be read together with their limits.
VARIABLES(AM_OBJ, AM_ON, AM_RED, APC_CONTINUE, CAN_DELETE, FACE_LEFT, PLAYER_TRIGGER, POD_SHIELD, SPAWN_BURST,
          START_CLOSED, START_ON, TRIGGER_ONCE, crate_num, last_room, local_head_data, local_text_data, my_speed,
          nearest_objective_id, objective_controller, offset_x, offset_y, radar_div, radar_image, ship_num, skin,
          spawn_limit, spawn_obj, stage_num, start_slot, target, time_Limit, tip_file, trigger_time_on,
          velocity_Limit, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(rm_Cer_5_a)
{
    show_debug_message("Starting level Ceres 4a");
    setup_Level();
    set_Ceres_Particles();
    // Clears the global to GameMaker's noone (-4), so no objective id from an earlier room is
    // still pointed at.
    global.nearest_objective_id = -4;
    of(obj_ControlPanel)[stage_num] = 1;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    // Of the Ceres rooms here, this is the one whose room code sets a time limit; the same room
    // code also gives stage_num 1 where the others give 2.
    of(obj_Objective_Controller)[time_Limit] = 7000;
    // A sprite given by its index, where rm_Cer_4_b gives its radar sprite by name. The index
    // depends on the order of the sprite list, so a change to that order would make this show
    // another picture.
    of(obj_ControlPanel)[radar_image] = 844;
    of(obj_ControlPanel)[radar_div] = 21.33333;
    of(obj_ControlPanel)[offset_y] = -1;
    of(obj_ControlPanel)[offset_x] = 7;
    of(obj_Objective_Controller)[tip_file] = "obj_tip_Cer_16";
    // Must stay below the tip_file line: the event runs immediately, not at the end of the step.
    WITH(obj_Objective_Controller) { event_user(3); }
}

// The radio lines along the road, each line's text with its speaker's portrait.
INSTANCE_CREATE(rm_Cer_5_a, 5704)
{
    ds_queue_enqueue(local_text_data, "Vexa, we're send ing the strike team in.");
    ds_queue_enqueue(local_head_data, spr_Head_Marine);
}

INSTANCE_CREATE(rm_Cer_5_a, 5705)
{
    ds_queue_enqueue(local_text_data, "Vexa, we've reached another guard post.");
    ds_queue_enqueue(local_head_data, spr_Head_Marine);
    ds_queue_enqueue(local_text_data, "Can you disable the energy barrier?");
    ds_queue_enqueue(local_head_data, spr_Head_Marine);
    ds_queue_enqueue(local_text_data, "I'll look for the power generator.");
    ds_queue_enqueue(local_head_data, spr_Head_Vexa);
}

INSTANCE_CREATE(rm_Cer_5_a, 5706)
{
    // Four texts need four portraits, even when the speaker stays the same: entries one to three
    // are the marine and the fourth is Vexa. Leaving out a repeated portrait would move Vexa up to
    // the third text and leave the fourth without one.
    ds_queue_enqueue(local_text_data, "Vexa, we've reached a guard post.");
    ds_queue_enqueue(local_head_data, spr_Head_Marine);
    ds_queue_enqueue(local_text_data, "It has an energy barrier.");
    ds_queue_enqueue(local_head_data, spr_Head_Marine);
    ds_queue_enqueue(local_text_data, "Can you find a way to disable it?");
    ds_queue_enqueue(local_head_data, spr_Head_Marine);
    ds_queue_enqueue(local_text_data, "There must be a power source around somewhere.");
    ds_queue_enqueue(local_head_data, spr_Head_Vexa);
}

INSTANCE_CREATE(rm_Cer_5_a, 5708)
{
    ds_queue_enqueue(local_text_data, "There's a barriacade.");
    ds_queue_enqueue(local_head_data, spr_Head_Marine);
    ds_queue_enqueue(local_text_data, "We can't get through.");
    ds_queue_enqueue(local_head_data, spr_Head_Marine);
    ds_queue_enqueue(local_text_data, "I'll take care of it.");
    ds_queue_enqueue(local_head_data, spr_Head_Vexa);
}

INSTANCE_CREATE(rm_Cer_5_a, 5709)
{
    ds_queue_enqueue(local_text_data, "Strike team on board, we have the prisoner");
    ds_queue_enqueue(local_head_data, spr_Head_Marine);
    ds_queue_enqueue(local_text_data, "Moving to extraction point.");
    ds_queue_enqueue(local_head_data, spr_Head_Marine);
    ds_queue_enqueue(local_text_data, "On my way to pick you up.");
    ds_queue_enqueue(local_head_data, spr_Head_Vexa);
}

INSTANCE_CREATE(rm_Cer_5_a, 5710)
{
    ds_queue_enqueue(local_text_data, "Vexa, we're at the extraction point.");
    ds_queue_enqueue(local_head_data, spr_Head_Marine);
}

// The rest of the level's wiring, in code order.
INSTANCE_CREATE(rm_Cer_5_a, 5701) { ds_queue_enqueue(target, 118783); }
INSTANCE_CREATE(rm_Cer_5_a, 5702) { AM_OBJ = 1; }

INSTANCE_CREATE(rm_Cer_5_a, 5703)
{
    ds_queue_enqueue(target, 118776);
    ds_queue_enqueue(target, 118852);
}

INSTANCE_CREATE(rm_Cer_5_a, 5707)
{
    ds_queue_enqueue(target, 119252);
    // Set on this code alone; 5711 below, which also queues two ids, sets TRIGGER_ONCE instead.
    APC_CONTINUE = 1;
}

INSTANCE_CREATE(rm_Cer_5_a, 5711)
{
    ds_queue_enqueue(target, 118920);
    ds_queue_enqueue(target, 119253);
    TRIGGER_ONCE = 1;
}

// Written out as on, unlike the codes that set AM_ON to 0: 5723, 5728, 5736, 5747 and 5751.
INSTANCE_CREATE(rm_Cer_5_a, 5712) { AM_ON = 1; }
INSTANCE_CREATE(rm_Cer_5_a, 5713) { ds_queue_enqueue(target, 119004); }
INSTANCE_CREATE(rm_Cer_5_a, 5714) { FACE_LEFT = 0; }
INSTANCE_CREATE(rm_Cer_5_a, 5715) { my_speed = 4; }

INSTANCE_CREATE(rm_Cer_5_a, 5716)
{
    ds_queue_enqueue(target, 119222);
    ds_queue_enqueue(target, 119034);
    ds_queue_enqueue(target, 119156);
}

INSTANCE_CREATE(rm_Cer_5_a, 5717) { ds_queue_enqueue(target, 119005); }
// 119010 is queued both here and by 5719 just below, so two separate instances act on the same
// target.
INSTANCE_CREATE(rm_Cer_5_a, 5718) { ds_queue_enqueue(target, 119010); }

INSTANCE_CREATE(rm_Cer_5_a, 5719)
{
    AM_RED = 0;
    ds_queue_enqueue(target, 119010);
}

INSTANCE_CREATE(rm_Cer_5_a, 5720) { START_CLOSED = 1; }
INSTANCE_CREATE(rm_Cer_5_a, 5721) { START_CLOSED = 1; }

INSTANCE_CREATE(rm_Cer_5_a, 5722)
{
    ds_queue_enqueue(target, 119035);
    ds_queue_enqueue(target, 119036);
}

INSTANCE_CREATE(rm_Cer_5_a, 5723)
{
    ds_queue_enqueue(target, 118965);
    ds_queue_enqueue(target, 119006);
    ds_queue_enqueue(target, 119007);
    ds_queue_enqueue(target, 118967);
    // The flag and the queue are independent settings: the four targets are stored now even though
    // the instance starts with AM_ON at 0.
    AM_ON = 0;
}

// 5724 and 5725 drive one id each, with different on times: 60 for 118966 and 50 for 118968. Both
// ids are queued again by 5756 and 5757, so each of them has three sources in this room.
INSTANCE_CREATE(rm_Cer_5_a, 5724)
{
    ds_queue_enqueue(target, 118966);
    trigger_time_on = 60;
}

INSTANCE_CREATE(rm_Cer_5_a, 5725)
{
    ds_queue_enqueue(target, 118968);
    trigger_time_on = 50;
}

INSTANCE_CREATE(rm_Cer_5_a, 5726) { crate_num = 19; }

// The first spawner has a limit of 4, so the next start is 4 and not 2. The chain runs 0 + 4 = 4,
// 4 + 2 = 6, then 8, 10, 12 and 14, in the reverse of code order after this one: 5733, 5732, 5731,
// 5730, 5729. Changing one limit means moving every later start as well.
INSTANCE_CREATE(rm_Cer_5_a, 5727)
{
    spawn_limit = 4;
    start_slot = 0;
    spawn_obj = 1;
    POD_SHIELD = 1;
}

INSTANCE_CREATE(rm_Cer_5_a, 5728)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 119155);
}

INSTANCE_CREATE(rm_Cer_5_a, 5729)
{
    spawn_limit = 2;
    start_slot = 12;
    spawn_obj = 0;
    POD_SHIELD = 1;
}

// The one non-burst spawner without POD_SHIELD. Its spawn_obj of 2, like the 5 in 5732, is a kind
// rm_Cer_4_b does not use.
INSTANCE_CREATE(rm_Cer_5_a, 5730)
{
    spawn_limit = 2;
    start_slot = 10;
    spawn_obj = 2;
}

INSTANCE_CREATE(rm_Cer_5_a, 5731)
{
    spawn_limit = 2;
    start_slot = 8;
    spawn_obj = 8;
    POD_SHIELD = 1;
}

INSTANCE_CREATE(rm_Cer_5_a, 5732)
{
    spawn_limit = 2;
    start_slot = 6;
    spawn_obj = 5;
    POD_SHIELD = 1;
}

INSTANCE_CREATE(rm_Cer_5_a, 5733)
{
    spawn_limit = 2;
    start_slot = 4;
    spawn_obj = 0;
    POD_SHIELD = 1;
}

INSTANCE_CREATE(rm_Cer_5_a, 5734) { ds_queue_enqueue(target, 119173); }
INSTANCE_CREATE(rm_Cer_5_a, 5735) { ds_queue_enqueue(target, 119172); }

INSTANCE_CREATE(rm_Cer_5_a, 5736)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 119159);
}

INSTANCE_CREATE(rm_Cer_5_a, 5737) { ds_queue_enqueue(target, 119158); }
INSTANCE_CREATE(rm_Cer_5_a, 5738) { ds_queue_enqueue(target, 119157); }
INSTANCE_CREATE(rm_Cer_5_a, 5739) { CAN_DELETE = 0; }
INSTANCE_CREATE(rm_Cer_5_a, 5740) { CAN_DELETE = 0; }
INSTANCE_CREATE(rm_Cer_5_a, 5741) { ds_queue_enqueue(target, 119038); }
INSTANCE_CREATE(rm_Cer_5_a, 5742) { ds_queue_enqueue(target, 119037); }
INSTANCE_CREATE(rm_Cer_5_a, 5743) { ds_queue_enqueue(target, 118999); }

INSTANCE_CREATE(rm_Cer_5_a, 5744)
{
    skin = "Ice1";
    ds_queue_enqueue(target, 119232);
}

// Identical to 5750 below, start slot included. Slot 14 follows directly on the 12 + 2 of spawner
// 5729, and both burst spawners begin there, so they share numbers with each other but not with
// the rest.
INSTANCE_CREATE(rm_Cer_5_a, 5745)
{
    spawn_limit = 2;
    start_slot = 14;
    spawn_obj = 1;
    SPAWN_BURST = 1;
}

INSTANCE_CREATE(rm_Cer_5_a, 5746) { ds_queue_enqueue(target, 119235); }

INSTANCE_CREATE(rm_Cer_5_a, 5747)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 119224);
}

INSTANCE_CREATE(rm_Cer_5_a, 5748) { CAN_DELETE = 0; }

INSTANCE_CREATE(rm_Cer_5_a, 5749)
{
    // Two targets, where the neighbouring codes 5746 to 5754 that fill a queue have one each.
    ds_queue_enqueue(target, 119223);
    ds_queue_enqueue(target, 119270);
}

INSTANCE_CREATE(rm_Cer_5_a, 5750)
{
    spawn_limit = 2;
    start_slot = 14;
    spawn_obj = 1;
    SPAWN_BURST = 1;
}

INSTANCE_CREATE(rm_Cer_5_a, 5751)
{
    AM_ON = 0;
    ds_queue_enqueue(target, 119231);
}

INSTANCE_CREATE(rm_Cer_5_a, 5752) { ds_queue_enqueue(target, 119226); }
INSTANCE_CREATE(rm_Cer_5_a, 5753) { ds_queue_enqueue(target, 119249); }
INSTANCE_CREATE(rm_Cer_5_a, 5754) { ds_queue_enqueue(target, 119251); }
INSTANCE_CREATE(rm_Cer_5_a, 5755) { START_ON = 1; }

// This code and 5757 are twins: the same four ids in the same order, with PLAYER_TRIGGER off in
// both. Edit them as a pair, or the two instances will no longer drive the same set. 119039 and
// 119040 are queued by these two alone, while 118966 and 118968 also belong to 5724 and 5725.
INSTANCE_CREATE(rm_Cer_5_a, 5756)
{
    ds_queue_enqueue(target, 119039);
    ds_queue_enqueue(target, 119040);
    ds_queue_enqueue(target, 118966);
    ds_queue_enqueue(target, 118968);
    PLAYER_TRIGGER = 0;
}

INSTANCE_CREATE(rm_Cer_5_a, 5757)
{
    ds_queue_enqueue(target, 119039);
    ds_queue_enqueue(target, 119040);
    ds_queue_enqueue(target, 118966);
    ds_queue_enqueue(target, 118968);
    PLAYER_TRIGGER = 0;
}

INSTANCE_CREATE(rm_Cer_5_a, 5758) { crate_num = 319; }
INSTANCE_CREATE(rm_Cer_5_a, 5759) { ship_num = 9; }
// The highest code number of the room; 5701 to 5760 are each used once, so a new instance code
// needs a number outside that range.
INSTANCE_CREATE(rm_Cer_5_a, 5760) { ds_queue_enqueue(target, 119182); }
