// rm_Pho_1_b, the second and last room of the Phobos mission: the room code, and the placed instances' codes
// (eyes, hack bases, power units, inverters and tick-tocks, landing bases, spawners and defend points).
#include "game/kit/Kit.h"

// Starts stage 2, marks it as the mission's last room and then sets up placed instances one block
// at a time. Instances are linked in three ways: ids put in the target queue, ids put in the
// move_points list, and a single id stored in defend_point. The blocks fill the queue and the list
// without creating them, so both must exist beforehand. The ids are literals that have to match
// this room's placed instances.
VARIABLES(AM_OBJ, CAN_DROP, START_CLOSED, START_ON, defend_point, last_room, move_points, nearest_objective_id,
          objective_controller, secret_num, stage_num, target, time_Limit, velocity_Limit, victory_Check);
SCRIPTS(setup_Level);

ROOM_CREATE(rm_Pho_1_b)
{
    show_debug_message("Starting level Phobos 1");
    setup_Level();
    // Globals outlive a room change, and the first room stored 101023 here, an id of its own;
    // noone stands for no instance.
    global.nearest_objective_id = noone;
    of(obj_ControlPanel)[stage_num] = 2;
    WITH(global.objective_controller)
    {
        // Inside WITH the bare names are the objective controller's, so both flags have to be set
        // within these braces to reach it.
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_Objective_Controller)[time_Limit] = 7000;
}

INSTANCE_CREATE(rm_Pho_1_b, 3121) { START_CLOSED = 0; }
INSTANCE_CREATE(rm_Pho_1_b, 3122) { START_CLOSED = 0; }
INSTANCE_CREATE(rm_Pho_1_b, 3123) { ds_queue_enqueue(target, 101424); }
INSTANCE_CREATE(rm_Pho_1_b, 3124) { ds_queue_enqueue(target, 101390); }
INSTANCE_CREATE(rm_Pho_1_b, 3125) { ds_queue_enqueue(target, 101426); }
INSTANCE_CREATE(rm_Pho_1_b, 3126) { ds_queue_enqueue(target, 101426); }

INSTANCE_CREATE(rm_Pho_1_b, 3127)
{
    ds_queue_enqueue(target, 101404);
    ds_queue_enqueue(target, 101405);
    ds_queue_enqueue(target, 101403);
}

INSTANCE_CREATE(rm_Pho_1_b, 3128) { CAN_DROP = 0; }
INSTANCE_CREATE(rm_Pho_1_b, 3129) { ds_queue_enqueue(target, 101351); }
INSTANCE_CREATE(rm_Pho_1_b, 3130) { ds_queue_enqueue(target, 101367); }

INSTANCE_CREATE(rm_Pho_1_b, 3131)
{
    // Block 3136 also gives a defend_point but leaves START_ON as it is.
    START_ON = 0;
    defend_point = 101373;
}

INSTANCE_CREATE(rm_Pho_1_b, 3132)
{
    // The list keeps the order of the calls, not that of the ids: 101376 is entry 1 and 101375 is
    // entry 2.
    ds_list_add(move_points, 101374);
    ds_list_add(move_points, 101376);
    ds_list_add(move_points, 101375);
    ds_list_add(move_points, 101377);
    ds_list_add(move_points, 101378);
}

INSTANCE_CREATE(rm_Pho_1_b, 3133) { ds_queue_enqueue(target, 101354); }
INSTANCE_CREATE(rm_Pho_1_b, 3134) { ds_queue_enqueue(target, 101353); }
INSTANCE_CREATE(rm_Pho_1_b, 3135) { ds_queue_enqueue(target, 101425); }
INSTANCE_CREATE(rm_Pho_1_b, 3136) { defend_point = 101422; }
INSTANCE_CREATE(rm_Pho_1_b, 3137) { secret_num = 35; }
INSTANCE_CREATE(rm_Pho_1_b, 3138) { ds_queue_enqueue(target, 101401); }
INSTANCE_CREATE(rm_Pho_1_b, 3139) { ds_queue_enqueue(target, 101345); }
INSTANCE_CREATE(rm_Pho_1_b, 3140) { ds_queue_enqueue(target, 101383); }

INSTANCE_CREATE(rm_Pho_1_b, 3141)
{
    ds_queue_enqueue(target, 101346);
    ds_queue_enqueue(target, 101347);
}

INSTANCE_CREATE(rm_Pho_1_b, 3142)
{
    ds_queue_enqueue(target, 101349);
    ds_queue_enqueue(target, 101421);
}

INSTANCE_CREATE(rm_Pho_1_b, 3143) { ds_queue_enqueue(target, 101348); }

INSTANCE_CREATE(rm_Pho_1_b, 3144)
{
    // 101397 is added twice on purpose of the list's order: entries 0 and 2 are the same point,
    // with 101399 and 101398 after them in turn.
    ds_list_add(move_points, 101397);
    ds_list_add(move_points, 101399);
    ds_list_add(move_points, 101397);
    ds_list_add(move_points, 101398);
}

INSTANCE_CREATE(rm_Pho_1_b, 3145) { AM_OBJ = 1; }
INSTANCE_CREATE(rm_Pho_1_b, 3146) { ds_queue_enqueue(target, 101344); }
INSTANCE_CREATE(rm_Pho_1_b, 3147) { ds_queue_enqueue(target, 101384); }
INSTANCE_CREATE(rm_Pho_1_b, 3148) { ds_queue_enqueue(target, 101355); }
