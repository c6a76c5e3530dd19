// rm_Cer_3_bup, the oldest and widest layout of the mine fuel run: the room code (the older layout's short
// set-up) and the placed instances' creation codes (mine spawners and their defend points, power sources,
// pistons, laser trips on a piston door, robot-arm and buzz-saw triggers, a shield barrier).
#include "game/kit/Kit.h"

VARIABLES(AM_RED, FACE_LEFT, defend_point, face_dir, nearest_objective_id, objective_controller, stage_num,
          target, velocity_Limit, victory_Check);
SCRIPTS(setup_Level);

ROOM_CREATE(rm_Cer_3_bup)
{
    show_debug_message("Starting level Ceres 3b");
    setup_Level();
    global.nearest_objective_id = instance_nearest(704, 2032, obj_Heavy_Water);
    of(obj_ControlPanel)[stage_num] = 2;
    WITH(global.objective_controller) { victory_Check = 1; }
    of(obj_Player_Info)[velocity_Limit] = 190;
}

// The mine spawners and the defend points they guard.
INSTANCE_CREATE(rm_Cer_3_bup, 5036) { defend_point = 114251; }
INSTANCE_CREATE(rm_Cer_3_bup, 5042) { defend_point = 114241; }

INSTANCE_CREATE(rm_Cer_3_bup, 5043)
{
    ds_queue_enqueue(target, 114095);
    defend_point = 114240;
}

INSTANCE_CREATE(rm_Cer_3_bup, 5051) { defend_point = 114250; }
INSTANCE_CREATE(rm_Cer_3_bup, 5055) { defend_point = 114240; }

// The power sources: the shield barrier, the door at (3712, 2432), and an inverter of the newer layout at
// (1184, 2424), which this room does not have: that id names nothing here.
INSTANCE_CREATE(rm_Cer_3_bup, 5037) { ds_queue_enqueue(target, 114410); }
INSTANCE_CREATE(rm_Cer_3_bup, 5052) { ds_queue_enqueue(target, 114261); }
INSTANCE_CREATE(rm_Cer_3_bup, 5053) { ds_queue_enqueue(target, 113874); }

// The pistons; the inverter passes signals on to the piston at (1184, 2560).
INSTANCE_CREATE(rm_Cer_3_bup, 5038) {}
INSTANCE_CREATE(rm_Cer_3_bup, 5039) { image_speed = 0.7; }
INSTANCE_CREATE(rm_Cer_3_bup, 5040) {}
INSTANCE_CREATE(rm_Cer_3_bup, 5041) {}
INSTANCE_CREATE(rm_Cer_3_bup, 5057) { ds_queue_enqueue(target, 114203); }

// The laser trips on the piston door 114095: the red one closes it, the blue one opens it and a door below.
INSTANCE_CREATE(rm_Cer_3_bup, 5044)
{
    AM_RED = 1;
    ds_queue_enqueue(target, 114095);
}

INSTANCE_CREATE(rm_Cer_3_bup, 5045)
{
    AM_RED = 0;
    ds_queue_enqueue(target, 114095);
    ds_queue_enqueue(target, 114260);
}

// The robot arm's two off triggers, the buzz saws and the shield barrier's facing.
INSTANCE_CREATE(rm_Cer_3_bup, 5046) { ds_queue_enqueue(target, 114243); }
INSTANCE_CREATE(rm_Cer_3_bup, 5047) { ds_queue_enqueue(target, 114243); }
INSTANCE_CREATE(rm_Cer_3_bup, 5048) { FACE_LEFT = 0; }
INSTANCE_CREATE(rm_Cer_3_bup, 5049) { FACE_LEFT = 0; }
INSTANCE_CREATE(rm_Cer_3_bup, 5050) { ds_queue_enqueue(target, 114247); }
INSTANCE_CREATE(rm_Cer_3_bup, 5054) { FACE_LEFT = 0; }
INSTANCE_CREATE(rm_Cer_3_bup, 5056) { face_dir = 270; }
