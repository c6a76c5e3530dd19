// rm_Cer_3_b2, an earlier wide layout of the mine fuel run: the room code (the older layout's short set-up)
// and the placed instances' creation codes (mine spawners, power sources, pistons on tick-tocks, laser trips
// on a piston door, defend points with their move points, robot-arm triggers, buzz saws, a shield barrier).
#include "game/kit/Kit.h"

VARIABLES(AM_RED, FACE_LEFT, defend_point, face_dir, formation, move_points, nearest_objective_id,
          objective_controller, spawn_type, stage_num, target, velocity_Limit, victory_Check);
SCRIPTS(setup_Level);

ROOM_CREATE(rm_Cer_3_b2)
{
    show_debug_message("Starting level Ceres 3b");
    setup_Level();
    global.nearest_objective_id = instance_nearest(704, 2032, obj_Heavy_Water);
    of(obj_ControlPanel)[stage_num] = 2;
    WITH(global.objective_controller) { victory_Check = 1; }
    of(obj_Player_Info)[velocity_Limit] = 190;
}

// The mine spawners name defend points of the wider layout, which this room does not have: at Room Start
// each takes the defend point nearest to it instead.
INSTANCE_CREATE(rm_Cer_3_b2, 5059) { defend_point = 114240; }
INSTANCE_CREATE(rm_Cer_3_b2, 5066) { defend_point = 114241; }

INSTANCE_CREATE(rm_Cer_3_b2, 5067)
{
    ds_queue_enqueue(target, 114449);
    spawn_type = 506;
    defend_point = 114240;
}

// The power sources open a door and lower the shield barrier.
INSTANCE_CREATE(rm_Cer_3_b2, 5060) { ds_queue_enqueue(target, 114494); }
INSTANCE_CREATE(rm_Cer_3_b2, 5061) { ds_queue_enqueue(target, 114604); }

// The pistons and the tick-tocks that drive them.
INSTANCE_CREATE(rm_Cer_3_b2, 5062) { image_speed = 0.7; }
INSTANCE_CREATE(rm_Cer_3_b2, 5063) {}
INSTANCE_CREATE(rm_Cer_3_b2, 5064) {}

INSTANCE_CREATE(rm_Cer_3_b2, 5076)
{
    ds_queue_enqueue(target, 114578);
    ds_queue_enqueue(target, 114577);
}

INSTANCE_CREATE(rm_Cer_3_b2, 5077) { ds_queue_enqueue(target, 114559); }

// The laser trips on the piston door 114449: the red one closes it, the blue one opens it and a door below.
INSTANCE_CREATE(rm_Cer_3_b2, 5068)
{
    AM_RED = 1;
    ds_queue_enqueue(target, 114449);
}

INSTANCE_CREATE(rm_Cer_3_b2, 5069)
{
    AM_RED = 0;
    ds_queue_enqueue(target, 114449);
    ds_queue_enqueue(target, 114474);
}

// The defend points and the markers each can move its defence to.
INSTANCE_CREATE(rm_Cer_3_b2, 5070)
{
    formation = 3;
    ds_list_add(move_points, 114622);
    ds_list_add(move_points, 114623);
    ds_list_add(move_points, 114624);
    ds_list_add(move_points, 114625);
}

INSTANCE_CREATE(rm_Cer_3_b2, 5071)
{
    ds_list_add(move_points, 114619);
    ds_list_add(move_points, 114618);
    ds_list_add(move_points, 114620);
    ds_list_add(move_points, 114621);
}

// The robot arm's two off triggers, the buzz saws and the shield barrier's facing.
INSTANCE_CREATE(rm_Cer_3_b2, 5072) { ds_queue_enqueue(target, 114597); }
INSTANCE_CREATE(rm_Cer_3_b2, 5073) { ds_queue_enqueue(target, 114597); }
INSTANCE_CREATE(rm_Cer_3_b2, 5065) { FACE_LEFT = 0; }
INSTANCE_CREATE(rm_Cer_3_b2, 5074) { FACE_LEFT = 0; }
INSTANCE_CREATE(rm_Cer_3_b2, 5075) { face_dir = 270; }
