// rm_Mar_2_b, the second and last room of the Mars weapon-test mission: the room code that sets the stage up,
// and the placed instances' creation codes (moving targets, sockets, vaults, inverters, laser trips, doors,
// two tutorial messages and two crates).
#include "game/kit/Kit.h"

VARIABLES(AM_RED, P_GUN_ON, P_ROCKET_ON, START_CLOSED, TARGET_ONLY, UNIQUE, crate_num, last_room, message,
          objective_controller, offset_x, offset_y, radar_div, radar_image, speed_y, stage_num, target,
          target_obj, tip_file, tut_file, victory_Check);
SCRIPTS(set_Mars_Particles, setup_Level);

ROOM_CREATE(rm_Mar_2_b)
{
    show_debug_message("Starting level Mars 1");
    setup_Level();
    set_Mars_Particles();
    global.P_GUN_ON = 1;
    global.P_ROCKET_ON = 1;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_ControlPanel)[stage_num] = 2;
    of(obj_ControlPanel)[radar_image] = spr_Radar_E1M2b;
    of(obj_ControlPanel)[radar_div] = 21.333333333;
    of(obj_ControlPanel)[offset_x] = 3;
    of(obj_ControlPanel)[offset_y] = 1;
    of(obj_Objective_Controller)[tip_file] = "obj_tip_Cer_2b";
    WITH(obj_Objective_Controller) { event_user(3); }
}

// Two targets move up and down.
INSTANCE_CREATE(rm_Mar_2_b, 4872) { speed_y = 3; }
INSTANCE_CREATE(rm_Mar_2_b, 4873) { speed_y = 2; }

// The power sockets: on, each opens its doors.
INSTANCE_CREATE(rm_Mar_2_b, 4874) { ds_queue_enqueue(target, 113119); }

INSTANCE_CREATE(rm_Mar_2_b, 4876)
{
    ds_queue_enqueue(target, 113081);
    ds_queue_enqueue(target, 113095);
}

INSTANCE_CREATE(rm_Mar_2_b, 4877) { ds_queue_enqueue(target, 113079); }

// The power vaults: a delivered cell switches their inverters off, which opens the doors behind.
INSTANCE_CREATE(rm_Mar_2_b, 4894) { ds_queue_enqueue(target, 113096); }
INSTANCE_CREATE(rm_Mar_2_b, 4895) { ds_queue_enqueue(target, 113097); }
INSTANCE_CREATE(rm_Mar_2_b, 4896) { ds_queue_enqueue(target, 113098); }

// The inverters.
INSTANCE_CREATE(rm_Mar_2_b, 4882) { ds_queue_enqueue(target, 113083); }

INSTANCE_CREATE(rm_Mar_2_b, 4883)
{
    ds_queue_enqueue(target, 113093);
    ds_queue_enqueue(target, 113086);
}

INSTANCE_CREATE(rm_Mar_2_b, 4884) { ds_queue_enqueue(target, 113088); }

INSTANCE_CREATE(rm_Mar_2_b, 4885)
{
    ds_queue_enqueue(target, 113087);
    ds_queue_enqueue(target, 113089);
}

INSTANCE_CREATE(rm_Mar_2_b, 4891) { ds_queue_enqueue(target, 113119); }

// The laser trips: each of the doors 113078 and 113084 has a red trip that closes it and a blue one that
// opens it; the red trip 113083 closes the door 113081.
INSTANCE_CREATE(rm_Mar_2_b, 4879)
{
    AM_RED = 1;
    ds_queue_enqueue(target, 113078);
}

INSTANCE_CREATE(rm_Mar_2_b, 4886)
{
    AM_RED = 0;
    ds_queue_enqueue(target, 113078);
}

INSTANCE_CREATE(rm_Mar_2_b, 4880) { ds_queue_enqueue(target, 113081); }

INSTANCE_CREATE(rm_Mar_2_b, 4881)
{
    AM_RED = 0;
    ds_queue_enqueue(target, 113084);
}

INSTANCE_CREATE(rm_Mar_2_b, 4888)
{
    AM_RED = 1;
    ds_queue_enqueue(target, 113084);
}

// The piston door 113081 starts open, 113119 closed.
INSTANCE_CREATE(rm_Mar_2_b, 4878) { START_CLOSED = 0; }
INSTANCE_CREATE(rm_Mar_2_b, 4892) { START_CLOSED = 1; }

// The tutorial messages point at the silver crate near the start and at the far base.
INSTANCE_CREATE(rm_Mar_2_b, 4893)
{
    target_obj = 113072;
    tut_file = "im_tut_2_2_1";
}

INSTANCE_CREATE(rm_Mar_2_b, 4887)
{
    target_obj = 113100;
    tut_file = "im_tut_2_2_2";
}

// The ramp 113117 carries a message's settings that its object never reads.
INSTANCE_CREATE(rm_Mar_2_b, 4890)
{
    target_obj = 113072;
    TARGET_ONLY = 1;
    message = "Collecting this supply crate and taking it safely back to a base will give you bonus fleet resources.";
}

// The silver crate is there on every visit; the gold one is the second crate of the set.
INSTANCE_CREATE(rm_Mar_2_b, 4875)
{
    crate_num = 3;
    UNIQUE = 0;
}

INSTANCE_CREATE(rm_Mar_2_b, 4889) { crate_num = 2; }
