// rm_Cer_4_a_OLD, an older layout of the Ceres 4 data-store level that no room change leads to: the room
// code and the placed instances' creation codes (wheels, shields, mine spawners, two hack bases, the laser
// trip, a power source and a trigger-off).
//
// Several queues of this layout were written for the newer room and name its ids. Where this room holds an
// instance of the same object at the same place, the code queues that instance instead (115453 is 115900,
// 115249 is 115971, 115270 is 115679, 115252 is 115951, 115379 is 115806, 115445 is 115888, 115446 is
// 115889); the ids with no counterpart here (115402, 115390, 115395) are left out.
#include "game/kit/Kit.h"

VARIABLES(AM_ON, AM_RED, START_ON, am_objective, defend_point, face_dir, nearest_objective_id,
          objective_controller, spin_speed, stage_num, target, velocity_Limit, victory_Check);
SCRIPTS(setup_Level);

ROOM_CREATE(rm_Cer_4_a_OLD)
{
    show_debug_message("Starting level Ceres 4a");
    setup_Level();
    global.nearest_objective_id = -4;
    of(obj_ControlPanel)[stage_num] = 2;
    WITH(global.objective_controller) { victory_Check = 1; }
    of(obj_Player_Info)[velocity_Limit] = 190;
}

// Wheels and shields.
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5244) { spin_speed = 0.5; }
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5249) { spin_speed = -0.5; }
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5250) { spin_speed = -0.7; }
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5257) { spin_speed = -1; }
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5263) { spin_speed = -1; }
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5269) { spin_speed = -2; }
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5276) { spin_speed = -1; }
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5251) { face_dir = 270; }
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5280) { face_dir = 270; }

// The mine spawners; 115717 and 115825 start switched off.
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5245)
{
    defend_point = 115718;
    START_ON = 0;
}

INSTANCE_CREATE(rm_Cer_4_a_OLD, 5256) { START_ON = 0; }
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5267) { defend_point = 115718; }
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5277) { defend_point = 115938; }
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5283) { defend_point = 115970; }

// Turrets that start switched off.
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5270) { AM_ON = 0; }
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5271) { AM_ON = 0; }

// The hack bases: 115880 wakes a turret and a piston, 115944 (an objective) the data store's defences.
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5264)
{
    ds_queue_enqueue(target, 115882);
    ds_queue_enqueue(target, 115836);
    am_objective = 0;
}

INSTANCE_CREATE(rm_Cer_4_a_OLD, 5282)
{
    ds_queue_enqueue(target, 115901);
    ds_queue_enqueue(target, 115900);
    ds_queue_enqueue(target, 115971);
    am_objective = 1;
}

// The laser trip sends on: the mine spawner 115825, the piston door, turret 115753 and 115951.
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5266)
{
    AM_RED = 0;
    ds_queue_enqueue(target, 115825);
    ds_queue_enqueue(target, 115679);
    ds_queue_enqueue(target, 115753);
    ds_queue_enqueue(target, 115951);
}

INSTANCE_CREATE(rm_Cer_4_a_OLD, 5253)
{
    ds_queue_enqueue(target, 115812);
    ds_queue_enqueue(target, 115810);
    ds_queue_enqueue(target, 115806);
}

INSTANCE_CREATE(rm_Cer_4_a_OLD, 5284)
{
    ds_queue_enqueue(target, 115888);
    ds_queue_enqueue(target, 115889);
}

// Pistons, tall pistons, the databank, power sources and a turret whose codes do nothing.
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5246) {}
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5247) {}
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5248) {}
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5252) {}
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5254) {}
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5255) {}
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5259) {}
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5260) {}
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5268) {}
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5272) {}
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5273) {}
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5274) {}
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5275) {}
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5278) {}
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5279) {}
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5258) {}
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5261) {}
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5262) {}
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5281) {}
INSTANCE_CREATE(rm_Cer_4_a_OLD, 5265) {}
