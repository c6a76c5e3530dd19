// art_Mars, an art room with objectives, doors, triggers and guarded enemies: the room code that sets it up as a
// mission stage, and the placed instances' creation codes (spawner and defend-point wiring, power, hacking,
// trigger and door links, dispensers and machines).
#include "game/kit/Kit.h"

VARIABLES(AM_ON, AM_RED, FACE_LEFT, HAS_CHIP, HAS_POWER, POD_SHIELD, START_CLOSED, am_objective, defend_point,
          face_dir, last_room, move_points, objective_controller, spawn_Limit, spin_speed, stage_num, target,
          time_Limit, velocity_Limit, victory_Check);
SCRIPTS(set_Ceres_Particles, setup_Level);

ROOM_CREATE(art_Mars)
{
    show_debug_message("Starting level Art Mars");
    setup_Level();
    set_Ceres_Particles();
    of(obj_ControlPanel)[stage_num] = 1;
    WITH(global.objective_controller)
    {
        victory_Check = 1;
        last_room = 1;
    }
    of(obj_Player_Info)[velocity_Limit] = 190;
    of(obj_Objective_Controller)[time_Limit] = 7000;
}

// The mine spawner's pods guard the defend point 107671.
INSTANCE_CREATE(art_Mars, 4138) // 107660
{
    spawn_Limit = 4;
    POD_SHIELD = 1;
    defend_point = 107671;
}

// The power node feeds the inverter, which opens the two retractable doors and wakes the centurion.
INSTANCE_CREATE(art_Mars, 4139) // 107663
{
    HAS_POWER = 0;
    ds_queue_enqueue(target, 107776);
}

INSTANCE_CREATE(art_Mars, 4140) { ds_queue_enqueue(target, 107668); } // 107667

INSTANCE_CREATE(art_Mars, 4141) // 107668
{
    am_objective = 1;
    HAS_CHIP = 1;
}

INSTANCE_CREATE(art_Mars, 4142) { AM_ON = 1; } // 107669
INSTANCE_CREATE(art_Mars, 4143) { AM_ON = 1; } // 107670

// The defend point's patrol, in the code's order rather than the ids'.
INSTANCE_CREATE(art_Mars, 4144) // 107671
{
    ds_list_add(move_points, 107674);
    ds_list_add(move_points, 107675);
    ds_list_add(move_points, 107676);
    ds_list_add(move_points, 107679);
    ds_list_add(move_points, 107678);
    ds_list_add(move_points, 107677);
    ds_list_add(move_points, 107672);
    ds_list_add(move_points, 107673);
}

INSTANCE_CREATE(art_Mars, 4145) // 107695
{
    ds_queue_enqueue(target, 107694);
    AM_RED = 0;
}

// The piston door 107771 starts open; the hack base 107773 and the off trigger 107775 both signal it.
INSTANCE_CREATE(art_Mars, 4146) { START_CLOSED = 0; } // 107771
INSTANCE_CREATE(art_Mars, 4147) { ds_queue_enqueue(target, 107771); } // 107773
INSTANCE_CREATE(art_Mars, 4148) { ds_queue_enqueue(target, 107772); } // 107774
INSTANCE_CREATE(art_Mars, 4149) { ds_queue_enqueue(target, 107771); } // 107775

INSTANCE_CREATE(art_Mars, 4150) // 107776
{
    ds_queue_enqueue(target, 107665);
    ds_queue_enqueue(target, 107664);
    ds_queue_enqueue(target, 107662);
}
